// Printing through a real CUPS scheduler (a private one the test starts): a receipt reaches the queue's
// device byte for byte under its job name, a queue that does not exist is a clear error, and a job whose
// document could not be sent whole is cancelled instead of printed cut short.

#include "print_doubles.h"
#include "private_cupsd.h"
#include "receipt_fixtures.h"
#include "support/await_task.h"
#include "support/recording_user_feedback.h"
#include "support/wait_until.h"

#include "app_services/invoice_print_service.h"
#include "app_services/printer_controller.h"
#include "app_services/printing/cups_client.h"
#include "app_services/printing/off_ui_thread.h"
#include "platform/get.h"
#include "services/storage_service/storage_service.h"

#include <gtest/gtest.h>

namespace
{

const QString kReceiptQueue = QStringLiteral("tunzo-receipts");
const QString kCutShortQueue = QStringLiteral("tunzo-cut-short");

bool isFinished(const PrivateCupsd::Job &job)
{
    return job.state >= PrivateCupsd::JobState::canceled;
}

// The real write, for the stand-in that passes half of the document and then fails as a broken connection.
decltype(&cupsWriteRequestData) realCupsWrite = nullptr;

http_status_t writeHalfThenFail(http_t *http, const char *buffer, size_t length)
{
    realCupsWrite(http, buffer, length / 2);
    return HTTP_STATUS_ERROR;
}

class CupsPrinting : public testing::Test
{
protected:
    static void SetUpTestSuite() { scheduler() = PrivateCupsd::start({kReceiptQueue, kCutShortQueue}); }
    static void TearDownTestSuite() { scheduler().reset(); }
    static std::unique_ptr<PrivateCupsd> &scheduler()
    {
        static std::unique_ptr<PrivateCupsd> cupsd;
        return cupsd;
    }

    void SetUp() override
    {
        if (!scheduler()->running())
            GTEST_SKIP() << "no CUPS scheduler: " << scheduler()->whyNotRunning().toStdString();
        StorageService().remove(PrinterController::savedPrinterKey);
        StorageService().remove(PrinterController::savedPaperWidthKey);
        auto recording = std::make_unique<RecordingUserFeedback>();
        feedback = recording.get();
        UserFeedback::install(std::move(recording));
        Get::put<PrintSpooler>(new WindowsSpooler, true);
        Get::put<BluetoothPrinterChannel>(new FakeBluetoothChannel);
        controller = Get::put(new PrinterController);
    }
    void TearDown() override { UserFeedback::install(nullptr); }

    // The queue's jobs once its newest has finished (printed, cancelled or aborted).
    QList<PrivateCupsd::Job> settledJobs(const QString &queue, qsizetype count)
    {
        QList<PrivateCupsd::Job> jobs;
        waitUntil(
            [&] {
                jobs = scheduler()->jobs(queue);
                return jobs.size() >= count && isFinished(jobs.last());
            },
            20000);
        return jobs;
    }

    void remember(const QString &name, const QString &queue)
    {
        controller->printer = RememberedPrinter{
            PrinterDevice{.name = name, .address = queue, .type = PrinterConnectionType::usb}};
        controller->paperWidthMm = 80;
    }

    RecordingUserFeedback *feedback = nullptr;
    PrinterController *controller = nullptr;
};

TEST_F(CupsPrinting, AReceiptReachesTheQueueByteForByteUnderItsJobName)
{
    const Invoice invoice = dineInInvoice();
    const qsizetype before = scheduler()->jobs(kReceiptQueue).size();
    remember(QStringLiteral("Counter CUPS"), kReceiptQueue);
    EXPECT_TRUE(await(InvoicePrintService::windowsPrinterExists(kReceiptQueue)));

    EXPECT_EQ(await(InvoicePrintService::printInvoice(invoice)), PrintResult::printed);

    EXPECT_EQ(feedback->messages, QStringList{QStringLiteral("Invoice printed on Counter CUPS")});
    const QList<PrivateCupsd::Job> jobs = settledJobs(kReceiptQueue, before + 1);
    ASSERT_EQ(jobs.size(), before + 1);
    EXPECT_EQ(jobs.last().state, PrivateCupsd::JobState::completed);
    EXPECT_EQ(jobs.last().title, QString(QStringLiteral("Invoice_") + *invoice.id));
    EXPECT_EQ(scheduler()->recorded(kReceiptQueue), InvoicePrintService::_buildEscPosInvoice(invoice, 80));
}

TEST_F(CupsPrinting, AQueueThatDoesNotExistIsAClearError)
{
    remember(QStringLiteral("Back office"), QStringLiteral("no-such-queue"));
    EXPECT_FALSE(await(InvoicePrintService::windowsPrinterExists(QStringLiteral("no-such-queue"))));

    EXPECT_EQ(await(InvoicePrintService::printInvoice(dineInInvoice())), PrintResult::failed);

    EXPECT_EQ(feedback->messages,
              QStringList{QStringLiteral(
                  "Could not print on Back office. Check it is installed and online in Windows.")});
    EXPECT_EQ(controller->statusText.value(), feedback->messages.value(0));
}

TEST_F(CupsPrinting, AJobWhoseWriteFailsIsCancelledNotPrintedCutShort)
{
    const CupsClient *loaded = loadedCupsClient();
    ASSERT_NE(loaded, nullptr);
    CupsClient failing = *loaded;
    realCupsWrite = loaded->writeRequestData;
    failing.writeRequestData = &writeHalfThenFail;
    const std::string receipt = InvoicePrintService::_buildEscPosInvoice(dineInInvoice(), 80).toStdString();
    const std::string queue = kCutShortQueue.toStdString();
    const qsizetype before = scheduler()->jobs(kCutShortQueue).size();

    auto write = [failing, queue, receipt] {
        return raw_spooler::writeRaw(failing, queue, receipt, "Invoice_cut");
    };
    EXPECT_FALSE(await(runOffUiThread(write)));

    const QList<PrivateCupsd::Job> jobs = settledJobs(kCutShortQueue, before + 1);
    ASSERT_EQ(jobs.size(), before + 1);
    EXPECT_EQ(jobs.last().state, PrivateCupsd::JobState::canceled);
    EXPECT_TRUE(scheduler()->recorded(kCutShortQueue).isEmpty());
}

} // namespace
