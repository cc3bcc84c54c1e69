#pragma once
// The review link controller on a loopback backend: a signed-in restaurant, the translation table, the user
// feedback recorded, a recording URL launcher, a save dialog, a print dialog and a share sheet that keep
// what they were given (the save dialog can hold its answer until the test lets it go).

#include "features/admin/review/controller/google_review_controller.h"
#include "localization/app_translations.h"
#include "platform/file_share.h"
#include "platform/get.h"
#include "platform/pdf_print_dialog.h"
#include "platform/translator.h"
#include "services/network/api_service.h"
#include "services/network/http_client.h"
#include "session/session_state.h"
#include "support/loopback_server.h"
#include "support/recording_url_launcher.h"
#include "support/recording_user_feedback.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>
#include <qcorosignal.h>

inline const QString kReviewPage = QStringLiteral("https://www.tunzo.in/review/665f00000000000000000001");

// A save dialog that answers at once, or only after release() while `held`.
class HeldFileShare : public QObject, public FileShare
{
    Q_OBJECT
public:
    QCoro::Task<std::optional<QString>> shareFile(QByteArray bytes, QString fileName) override
    {
        // Recorded before any wait, so a test can see that the dialog was reached while the export
        // is still unfinished.
        saved.append({fileName, bytes});
        // Looked at once per call: setting held later does not stop a call that has already passed
        // this point.
        if (held)
            co_await qCoro(this, &HeldFileShare::released);
        co_return fileName;
    }
    void release()
    {
        // Cleared before the signal, because a resumed export may lead to another save, which must
        // not wait again.
        held = false;
        Q_EMIT released();
    }

    bool held = false;
    QList<std::pair<QString, QByteArray>> saved;

Q_SIGNALS:
    void released();
};

class KeptPdfPrintDialog : public PdfPrintDialog
{
public:
    QCoro::Task<bool> printPdf(PrintablePdf pdf, QString jobName) override
    {
        jobs.append({jobName, pdf.bytes});
        co_return true;
    }
    QList<std::pair<QString, QByteArray>> jobs;
};

// What the share sheet was handed: the file as it stood then, and the text.
struct SharedFile {
    QString path;
    QByteArray bytes;
    QString text;
};

class ReviewFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        client =
            new HttpClient(HttpClient::Options{.baseUrl = server.baseUrl()}, QCoreApplication::instance());
        api = std::make_unique<ApiService>(*client);
        feedback = &RecordingUserFeedback::install();
        launcher = new RecordingUrlLauncher;
        // Registered under the interface so that a lookup of UrlLauncher finds this one; the raw
        // pointer stays in the fixture for inspection.
        Get::put<UrlLauncher>(launcher, true);
        saveDialog = new HeldFileShare;
        Get::put<FileShare>(saveDialog, true);
        printDialog = new KeptPdfPrintDialog;
        Get::put<PdfPrintDialog>(printDialog, true);
        SessionState::instance().setCurrentRestaurant(
            CommonRestaurant::fromJson(Json{{"_id", "r1"}, {"name", "Cafe Uno"}}));
        SessionState::instance().setCurrentUser(SessionState::User::fromJson(Json{{"role", "admin"}}));
    }

    void TearDown() override
    {
        Get::remove<GoogleReviewController>(true);
        // Lets events left over from the removed controller run while the server and the api are
        // still alive.
        QTest::qWait(20);
        Translator::instance().setTable({});
    }

    // A controller that does not load on its own; registered when `registered`.
    GoogleReviewController *makeController(bool registered = false)
    {
        // The fixed clock makes export names predictable, as in
        // Google_Review_QR_1765791000123.png.
        auto *made =
            new GoogleReviewController({.api = api.get(),
                                        .shareFile = [this](QString path, QString text) -> QCoro::Task<void> {
                                            QFile file(path);
                                            file.open(QIODevice::ReadOnly);
                                            // The bytes are read during the call, since the file
                                            // is gone once the share has ended.
                                            shared.append({path, file.readAll(), text});
                                            co_return;
                                        },
                                        .nowMs = [] { return qint64(1765791000123); },
                                        .loadOnInit = false});
        // Get::remove in TearDown reaches just a registered controller; an unregistered one stays
        // with the caller.
        if (registered)
            Get::put(made);
        return made;
    }

    static Json settingsJson(Json fields)
    {
        Json settings = {{"isEnabled", true},
                         {"googleReviewUrl", "https://search.google.com/local/writereview"},
                         {"reviewPageUrl", kReviewPage.toStdString()}};
        // Given fields win over the defaults by key: isEnabled false replaces true, nullptr turns
        // a default into null, and new keys such as placeId are added.
        settings.update(fields);
        return settings;
    }
    void replySettings(const QByteArray &method, const Json &settings, int status = 200)
    {
        // The envelope says success whatever the status is, so a failing reply differs by its HTTP
        // code alone.
        server.reply(method, QStringLiteral("/api/review/settings"),
                     {status, QByteArray::fromStdString(Json{{"success", true}, {"data", settings}}.dump())});
    }
    void replyStats(const Json &stats)
    {
        server.reply("GET", QStringLiteral("/api/review/stats"),
                     {200, QByteArray::fromStdString(Json{{"success", true}, {"data", stats}}.dump())});
    }
    QList<CapturedRequest> requestsTo(const char *path) const
    {
        return server.requestsTo(QString::fromLatin1(path));
    }

    LoopbackServer server;
    HttpClient *client = nullptr;
    std::unique_ptr<ApiService> api;
    RecordingUserFeedback *feedback = nullptr;
    RecordingUrlLauncher *launcher = nullptr;
    HeldFileShare *saveDialog = nullptr;
    KeptPdfPrintDialog *printDialog = nullptr;
    QList<SharedFile> shared;
};
