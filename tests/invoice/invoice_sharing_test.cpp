// The invoice PDF kept for one invoice at one paper width, and what sharing and downloading do with it.

#include "invoice_view_fixture.h"

#include "app_services/printer_controller.h"
#include "platform/download_folder.h"
#include "platform/file_share.h"
#include "services/storage_service/storage_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

// Remembers what was shared instead of asking where to save it.
class RecordingShare : public FileShare
{
public:
    // The coroutine takes both arguments by value, so they stay alive in its frame until it has
    // finished.
    QCoro::Task<std::optional<QString>> shareFile(QByteArray bytes, QString fileName) override
    {
        // The answer is the file name itself, so each call counts as a completed save and not as a
        // cancelled dialog.
        shared << std::make_pair(fileName, bytes);
        co_return fileName;
    }
    QList<std::pair<QString, QByteArray>> shared;
};

// The real save dialog's writing, with the dialog answered by its own suggestion.
class AcceptingSaveDialog : public SaveDialogFileShare
{
protected:
    // The suggestion goes back unchanged, so the file lands exactly where the base class proposed.
    QString chooseSavePath(const QString &suggested) override { return suggested; }
};

class InvoiceSharingTest : public InvoiceViewFixture
{
protected:
    void SetUp() override
    {
        InvoiceViewFixture::SetUp();
        // Removed before the PrinterController is created, so a width saved by an earlier test
        // cannot be what it starts from.
        StorageService().remove(PrinterController::savedPaperWidthKey);
        printer = Get::put(new PrinterController, true);
        share = new RecordingShare;
        // Registered under the base type, so a look-up of FileShare finds the recorder; the raw
        // pointer is kept to read its list.
        Get::put<FileShare>(share, true);
        controller->invoiceOutputs.generatePdf = [this](AdminInvoiceController::Invoice invoice,
                                                        double widthMm) -> QCoro::Task<QByteArray> {
            // Noted on each run of the generator, so the list counts PDFs built, not PDFs shared.
            // The bytes returned carry id and width, which tells later which build was shared.
            built << std::make_pair(invoice.id.value_or(QString()), widthMm);
            co_return QByteArray(QByteArray("%PDF ") + invoice.id.value_or(QString()).toUtf8() + ' ' +
                                 QByteArray::number(widthMm));
        };
    }

    QList<std::pair<QString, double>> built;
    PrinterController *printer = nullptr;
    RecordingShare *share = nullptr;
};

TEST_F(InvoiceSharingTest, OnePdfPerInvoiceAndWidthUntilAnEdit)
{
    auto invoice = invoiceWithId(QString::fromLatin1(kServerId));
    printer->setPaperWidth(80);

    await(controller->prepareInvoicePdf(*invoice));
    await(controller->shareInvoice(*invoice));
    await(controller->shareInvoice(*invoice));
    // One prepare and two shares at 80 mm leave a single entry: both shares reuse the prepared
    // PDF.
    EXPECT_EQ(built, (QList<std::pair<QString, double>>{{kServerId, 80}}));

    printer->setPaperWidth(58);
    await(controller->shareInvoice(*invoice));
    // The edit below is made without a connection, and it must still make the kept PDF outdated.
    goOffline();
    await(controller->updateCustomerDetails(invoice, QStringLiteral("9800000002"), QStringLiteral("Ravi")));
    await(controller->shareInvoice(*invoice));

    // The first 58 comes from the new width, the second from the edit at an unchanged width. Four
    // shares are recorded, two at 80 and two at 58, since preparing shares nothing.
    EXPECT_EQ(built, (QList<std::pair<QString, double>>{{kServerId, 80}, {kServerId, 58}, {kServerId, 58}}));
    ASSERT_EQ(share->shared.size(), 4);
    EXPECT_EQ(share->shared.last().first,
              QString(QStringLiteral("invoice_") + kServerId + QStringLiteral(".pdf")));
    EXPECT_EQ(share->shared.last().second, QByteArray(QByteArray("%PDF ") + kServerId + " 58"));
}

TEST_F(InvoiceSharingTest, AFailedPdfIsReportedAndNothingIsShared)
{
    controller->invoiceOutputs.generatePdf = [](AdminInvoiceController::Invoice,
                                                double) -> QCoro::Task<QByteArray> {
        throw std::runtime_error("font missing");
        // Never reached, but a co_return is what makes the lambda a coroutine; the exception then
        // arrives when the task is awaited, not at the call.
        co_return QByteArray();
    };

    await(controller->prepareInvoicePdf(*invoiceWithId(QStringLiteral("a"))));
    // A failure while preparing ahead stays silent; only the download the user asked for reports
    // it, once.
    EXPECT_TRUE(feedback->messages.isEmpty());
    await(controller->downloadInvoice(*invoiceWithId(QStringLiteral("a"))));

    EXPECT_EQ(feedback->messages, QStringList{QStringLiteral("Failed to generate PDF: font missing")});
    EXPECT_TRUE(share->shared.isEmpty());
}

TEST_F(InvoiceSharingTest, DownloadSaysSoOnlyOnAWideWindow)
{
    // 1023 and 1024 lie on either side of the width from which the message is shown.
    for (const auto &[width, expected] :
         {std::pair{1023, QStringList{}},
          std::pair{1024, QStringList{QStringLiteral("Invoice downloaded")}}}) {
        // The recorder keeps adding to one list, so it is emptied to compare each width alone.
        feedback->messages.clear();
        WidgetTest::windowOfWidth(width);
        await(controller->downloadInvoice(*invoiceWithId(QString::fromLatin1(kServerId))));
        EXPECT_EQ(feedback->messages, expected) << width;
    }
}

TEST_F(InvoiceSharingTest, WhatsAppWithoutAnInvoiceSaysSo)
{
    await(controller->sendInvoiceViaWhatsApp(std::nullopt));
    EXPECT_EQ(feedback->messages, QStringList{QStringLiteral("No invoice data available")});
}

TEST(InvoiceFileShare, AHostileInvoiceIdStaysInTheDownloadsFolder)
{
    // Test mode holds for the whole process, so it is set before the folder is asked for and ended
    // after the last check.
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = DownloadFolder::path();
    ASSERT_TRUE(QDir().mkpath(folder));
    AcceptingSaveDialog dialog;

    const auto path = await(dialog.shareFile("%PDF", QStringLiteral("invoice_../../../etc/x/..\\y:z.pdf")));

    ASSERT_TRUE(path);
    // A separator left in the name would put the file in another folder, and the two paths would
    // differ.
    EXPECT_EQ(QFileInfo(*path).absolutePath(), QDir(folder).absolutePath());
    QFile written(*path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("%PDF"));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
