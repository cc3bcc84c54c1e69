// The desktop print dialog with the user's choice scripted and the printer writing a PDF file: the pages that
// reach the printer are the invoice's own (size, count, text, job name), a cancelled dialog prints nothing, a
// printer that cannot be opened is an error, and the host's facility registers this dialog.

#include "receipt_fixtures.h"
#include "support/await_task.h"
#include "support/pdf_reading.h"
#include "support/wait_until.h"

#include "app_services/pdf/invoice_pdf_helper.h"
#include "platform/get.h"
#include "platform/native_facilities.h"
#include "platform/pdf_print_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The system dialog without its window: the "user" picks a printer that writes a PDF file, or cancels.
class ScriptedPrintDialog : public SystemPdfPrintDialog
{
public:
    explicit ScriptedPrintDialog(QString outputFile, bool userPrints = true)
        : _outputFile(std::move(outputFile)), _userPrints(userPrints)
    {
    }

protected:
    QCoro::Task<bool> choosePrinter(QPrinter &printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(_outputFile);
        co_return _userPrints;
    }

private:
    QString _outputFile;
    bool _userPrints;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(SystemPdfPrintDialog, ThePrinterGetsThePagesOfThePdf)
{
    QTemporaryDir folder;
    struct Case {
        const char *what;
        Invoice invoice;
        double paperWidthMm;
    } cases[] = {
        {"roll", dineInInvoice(), 80},
        {"a4", manyDishesInvoice(120), 210},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PrintablePdf pdf = InvoicePdfHelper::invoiceLayout(c.invoice, c.paperWidthMm, {}).printable();
        ScriptedPrintDialog dialog(folder.filePath(QString::fromLatin1(c.what) + ".pdf"));

        EXPECT_TRUE(await(dialog.printPdf(pdf, QStringLiteral("Invoice_65a1"))));

        const QByteArray printed = fileBytes(folder.filePath(QString::fromLatin1(c.what) + ".pdf"));
        EXPECT_EQ(pdfInfo(printed, "Title"), "Invoice_65a1");
        for (const QString field : {"Page size", "Pages"})
            EXPECT_EQ(pdfInfo(printed, field), pdfInfo(pdf.bytes, field)) << field.toStdString();
        EXPECT_EQ(pdfText(printed), pdfText(pdf.bytes));
    }
}

TEST(SystemPdfPrintDialog, ACancelledDialogPrintsNothingAndAPrinterThatCannotOpenIsAnError)
{
    QTemporaryDir folder;
    const PrintablePdf pdf = InvoicePdfHelper::invoiceLayout(walkInInvoice(), 80, {}).printable();

    ScriptedPrintDialog cancelled(folder.filePath("cancelled.pdf"), false);
    EXPECT_FALSE(await(cancelled.printPdf(pdf, QStringLiteral("Invoice_1"))));
    EXPECT_FALSE(QFile::exists(folder.filePath("cancelled.pdf")));

    ScriptedPrintDialog unwritable(folder.filePath("no-such-folder/invoice.pdf"));
    EXPECT_THROW(await(unwritable.printPdf(pdf, QStringLiteral("Invoice_1"))), std::runtime_error);
}

QCoro::Task<void> keepAnswer(SystemPdfPrintDialog &dialog, PrintablePdf pdf, std::optional<bool> &answer)
{
    const QString jobName = QStringLiteral("Invoice_1");
    auto printing = dialog.printPdf(std::move(pdf), jobName);
    answer = co_await std::move(printing);
}

QPrintDialog *shownPrintDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QPrintDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The real dialog, cancelled with its own button: the print ends (a print that never ends keeps the counter
// bill waiting for it).
TEST(SystemPdfPrintDialog, CancellingTheRealDialogEndsThePrint)
{
    SystemPdfPrintDialog dialog;
    std::optional<bool> answer;
    auto printing =
        keepAnswer(dialog, InvoicePdfHelper::invoiceLayout(walkInInvoice(), 80, {}).printable(), answer);

    QPrintDialog *shown = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (shown = shownPrintDialog()) != nullptr; }));
    auto *buttons = shown->findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);

    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_TRUE(waitUntil([] { return shownPrintDialog() == nullptr; }));
}

TEST(SystemPdfPrintDialog, TheHostsPrintFacilityRegistersTheSystemDialog)
{
    Get::remove<PdfPrintDialog>(true);
    ASSERT_TRUE(NativeFacilities::registerFacility("pdf_print_share"));
    EXPECT_NE(dynamic_cast<SystemPdfPrintDialog *>(Get::maybeFind<PdfPrintDialog>()), nullptr);
    Get::remove<PdfPrintDialog>(true);
}

} // namespace
