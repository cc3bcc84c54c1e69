#pragma once
// The restaurant's Google review link: its settings (the review link or Place ID, the switch of the review
// QR), the review page's statistics, the test and help links, and the exports of the review QR poster
// (PNG download, share, A5 print, copy of the page's address). Looked up by type by the review screen,
// which registers one when none is; onInit loads the settings.
//
//   auto *review = Get::findOrPut<GoogleReviewController>([] { return new GoogleReviewController; });
//   review->inputCtrl.setText("https://g.page/r/abc/review");
//   co_await review->saveLink();

#include "core/models/response_model/google_review/google_review_response.h"
#include "gui/kit/text_field_controller.h"
#include "platform/pdf_print_dialog.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ApiService;
class QWidget;

class GoogleReviewController : public QObject
{
    Q_OBJECT
public:
    // Hands a file of the temporary folder to the share sheet together with a text.
    using ShareFile = std::function<QCoro::Task<void>(QString path, QString text)>;
    struct Options {
        ApiService *api = nullptr; // the shared client's when none
        // The desktop share: the registered FileShare saves a copy of the file when none.
        ShareFile shareFile;
        std::function<qint64()> nowMs; // the clock's milliseconds when none
        bool loadOnInit = true;        // onInit schedules the first loadSettings
    };

    static inline const QString kSharedFileName = QStringLiteral("google_review_qr.png");

    explicit GoogleReviewController(QObject *parent = nullptr);
    explicit GoogleReviewController(Options options, QObject *parent = nullptr);
    ~GoogleReviewController() override;

    QProperty<std::optional<GoogleReviewSettings>> settings;
    QProperty<std::optional<GoogleReviewStats>> stats;
    QProperty<bool> isLoading{false};
    QProperty<bool> isBusy{false}; // a poster export is running
    TextFieldController inputCtrl; // the typed review link or Place ID
    // The poster the exports capture; the review QR card sets it.
    QPointer<QWidget> posterKey;

    void onInit(); // starts loadSettings on the next turn of the event loop
    void onClose();

    // Settings with a Place ID or a review link.
    bool isConfigured() const;
    static bool isConfigured(const std::optional<GoogleReviewSettings> &settings);

    QCoro::Task<void> loadSettings();
    QCoro::Task<void> loadStats();
    void _applySettings(std::optional<GoogleReviewSettings> settings);
    QCoro::Task<void> setEnabled(bool on);
    QCoro::Task<void> saveLink();
    QCoro::Task<void> testLink();
    QCoro::Task<void> openPlaceIdFinder();

    // Only https addresses leave the application for the browser.
    static bool opensInBrowser(const QString &link);

    // The poster's restaurant: its name ("" when none) and its normalised logo address.
    static QString restaurantName();
    static std::optional<QString> restaurantLogoUrl();

    // The poster exports, one at a time: a press while one runs does nothing.
    QCoro::Task<void> downloadQr();
    QCoro::Task<void> shareQr();
    QCoro::Task<void> printQr();
    QCoro::Task<void> copyReviewPageLink();
    // "Google_Review_QR_" and the milliseconds since the epoch, anew at each call.
    QString _fileName() const;
    // "Review us on Google: " and the review page's address.
    QString shareText() const;

private:
    enum class PosterExport { download, share, print };
    // The exports' common frame: the busy flag, the capture, the export's own step, and the error message.
    QCoro::Task<void> exportPoster(PosterExport kind);
    std::optional<QByteArray> _capturePoster() const;
    QCoro::Task<void> updateSettings(Json body);
    static QCoro::Task<void> openOutside(QString link);

    ApiService &_api;
    Options _options;
};
