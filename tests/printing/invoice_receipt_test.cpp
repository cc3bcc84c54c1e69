// The invoice receipt: goldens of printed bytes and lines at both paper widths, the recorded lines of the
// screen against the printed ones, and the layout rules.

#include "app_services/invoice_print_service.h"
#include "app_services/printing/esc_pos_codec.h"
#include "app_services/printing/esc_pos_generator.h"
#include "app_services/printing/receipt_geometry.h"
#include "core/utils/clock.h"
#include "printing/golden_file.h"
#include "printing/receipt_fixtures.h"
#include "support/esc_pos_interpreter.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

using create_invoice_response::AppliedCharge;
using create_invoice_response::Item;

// Clears the logo cache before and after each test.
class InvoiceReceipt : public testing::Test
{
protected:
    // The cached logo is static state of InvoicePrintService and outlives a test. Clearing it
    // before the test as well as after also covers a logo left by a test outside this fixture.
    void SetUp() override { clearLogo(); }
    void TearDown() override { clearLogo(); }

    static void clearLogo()
    {
        // Raster and PNG are cached apart and have to be cleared together, or paper and screen
        // would disagree about having a logo.
        InvoicePrintService::_setLogoRaster({});
        InvoicePrintService::_setLogoPng(std::nullopt);
    }

    // A small logo of 16 by 30 pixels (two bands), cached as the printer's raster and as PNG.
    static void cacheLogo()
    {
        QImage logo(16, 30, QImage::Format_RGB32);
        logo.fill(Qt::white);
        // The diagonal puts one black dot in each of the 16 columns and in each of the first 16
        // rows; the rows below stay white. A shifted or missing column therefore changes the
        // bytes.
        for (int i = 0; i < 16; ++i)
            logo.setPixel(i, i, qRgb(0, 0, 0));
        // The raster is made once with the 80 mm generator and reused for both widths, so the 58
        // mm goldens hold the same logo bytes.
        EscPosGenerator generator(PaperSize::mm80);
        InvoicePrintService::_setLogoRaster(generator.image(logo));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        InvoicePrintService::_setLogoPng(png);
    }

    // Builds the bytes and reads them back as lines, failing the test on any command the
    // interpreter reports as an error. It uses EXPECT because ASSERT cannot be used in a function
    // that returns a value; the lines are returned even after an error, for the caller's own
    // checks.
    static Interpretation printed(const Invoice &invoice, double paperWidthMm)
    {
        const Interpretation out =
            interpretEscPos(InvoicePrintService::_buildEscPosInvoice(invoice, paperWidthMm));
        EXPECT_TRUE(out.errors.isEmpty()) << out.errors.join(u'\n').toStdString();
        return out;
    }

    // The paper for the rendering is derived from the same width as the bytes, so both sides agree
    // on the columns.
    static QStringList printedText(const Invoice &invoice, double paperWidthMm)
    {
        return renderPrinted(printed(invoice, paperWidthMm),
                             ReceiptGeometry::forPaperWidth(paperWidthMm).paper);
    }

    // The rows of the recorded receipt as their column texts.
    static QList<QStringList> recordedRows(const Invoice &invoice, double paperWidthMm)
    {
        // Text lines, rules and other kinds are skipped, so an index into the result counts rows
        // only. Without a customer row, 0 is the number and date, 1 the headings and 2 the first
        // row of the first item; the tests below rely on these positions.
        QList<QStringList> rows;
        // The loop runs over a member of the returned preview, which keeps the whole temporary
        // alive until the loop ends. An accessor function returning a reference would not do so
        // before C++23.
        for (const ReceiptLine &line : InvoicePrintService::previewInvoice(invoice, paperWidthMm).lines) {
            if (const auto *row = std::get_if<ReceiptRowLine>(&line)) {
                QStringList texts;
                for (const PosColumn &column : row->columns)
                    texts << column.text;
                rows << texts;
            }
        }
        return rows;
    }

    // The counterpart of recordedRows for lines that are a single text, such as the header, in the
    // order of the receipt. Rows are left out, so the first entry is the top text of the header
    // even when a logo precedes it.
    static QStringList recordedTexts(const Invoice &invoice, double paperWidthMm)
    {
        QStringList texts;
        for (const ReceiptLine &line : InvoicePrintService::previewInvoice(invoice, paperWidthMm).lines) {
            if (const auto *text = std::get_if<ReceiptTextLine>(&line))
                texts << text->text;
        }
        return texts;
    }
};

struct GoldenCase {
    const char *name;
    // A function rather than an invoice, so that each call builds a fresh one. The tests call it
    // more than once and need equal invoices each time.
    Invoice (*invoice)();
    double paperWidthMm;
};

// Deriving from InvoiceReceipt gives the parameterised tests its helpers and the clearing of the
// logo around each case.
class InvoiceReceiptGolden : public InvoiceReceipt, public testing::WithParamInterface<GoldenCase>
{
};

TEST_P(InvoiceReceiptGolden, PrintsTheGoldenBytesAndLines)
{
    const GoldenCase &c = GetParam();
    ScopedReceiptRestaurant restaurant(spiceRoute());
    // Has to come before the receipt is built, since the logo is taken from the cache and is part
    // of the golden bytes.
    cacheLogo();
    const QByteArray bytes = InvoicePrintService::_buildEscPosInvoice(c.invoice(), c.paperWidthMm);

    const QString name = QString::fromLatin1(c.name);
    const QString lines = printedText(c.invoice(), c.paperWidthMm).join(u'\n') + u'\n';
    // EXPECT rather than ASSERT, so that a difference in the lines does not stop the bytes from
    // being compared, or from being rewritten in update mode.
    EXPECT_EQ(lines.toStdString(), goldenText(name + QStringLiteral(".lines"), lines).toStdString());
    const QString escaped = escapedBytes(bytes);
    EXPECT_EQ(escaped.toStdString(), goldenText(name + QStringLiteral(".escpos"), escaped).toStdString());
}

// Printed and recorded lines are both reduced to summaries and compared as whole lists, so a line
// that is missing, added or out of order on either side fails, not only one with different text.
TEST_P(InvoiceReceiptGolden, ScreenRecordsTheLinesThePrinterPrints)
{
    const GoldenCase &c = GetParam();
    ScopedReceiptRestaurant restaurant(spiceRoute());
    cacheLogo();
    QStringList printedLines;
    for (const PrintedLine &line : printed(c.invoice(), c.paperWidthMm).lines)
        printedLines << summaryOf(line);

    const ReceiptPreviewData preview = InvoicePrintService::previewInvoice(c.invoice(), c.paperWidthMm);
    EXPECT_EQ(summariesOf(preview.lines, ReceiptGeometry::forPaperWidth(c.paperWidthMm).paper), printedLines);
    // 58 mm itself still counts as narrow; the wide layout begins above it.
    EXPECT_EQ(preview.wide, c.paperWidthMm > 58);
    // The width in pixels of the image drawn by cacheLogo, the same at both paper widths.
    EXPECT_EQ(preview.logoWidth, 16);
    EXPECT_TRUE(preview.logoPng.has_value());
}

// The names serve twice: as the suffix of the test, which allows only letters, digits and
// underscores, and as the base of the golden files, such as dine_in_58mm.lines. Renaming a case
// means renaming its goldens.
INSTANTIATE_TEST_SUITE_P(Receipt, InvoiceReceiptGolden,
                         testing::Values(GoldenCase{"dine_in_58mm", dineInInvoice, 58},
                                         GoldenCase{"dine_in_80mm", dineInInvoice, 80},
                                         GoldenCase{"walk_in_58mm", walkInInvoice, 58},
                                         GoldenCase{"walk_in_80mm", walkInInvoice, 80}),
                         [](const auto &info) { return std::string(info.param.name); });

struct GeometryCase {
    const char *name;
    double paperWidthMm;
    bool wide;
    PosFontType font;
    // Characters in the printed rule, which fills the line: 42 in font B on narrow paper, 48 in
    // font A on wide paper.
    int ruleLength;
    // The 40-character item name as wrapped: 16 + 16 + 8 on narrow paper, 19 + 19 + 2 on wide
    // paper.
    QStringList itemLabelLines;
};

class ReceiptGeometryByWidth : public InvoiceReceipt, public testing::WithParamInterface<GeometryCase>
{
};

TEST_P(ReceiptGeometryByWidth, PicksFontLineLengthAndItemWrap)
{
    const GeometryCase &c = GetParam();
    Invoice invoice = walkInInvoice();
    invoice.items = {Item{}};
    // Holds no spaces, so there is no word break to prefer and each line is cut exactly at the
    // width of the name column.
    invoice.items.first().name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");

    const ReceiptPreviewData preview = InvoicePrintService::previewInvoice(invoice, c.paperWidthMm);
    EXPECT_EQ(preview.wide, c.wide);
    // Relies on the cache being empty: with a logo the first line would not be a text, and
    // std::get throws on another kind.
    const auto &header = std::get<ReceiptTextLine>(preview.lines.first());
    EXPECT_EQ(header.styles.fontType, c.font);
    QStringList labels;
    // Skips the number and date row and the headings, then takes three rows, the number of lines
    // into which the name wraps in every case.
    for (const QStringList &row : recordedRows(invoice, c.paperWidthMm).mid(2, 3))
        labels << row.first();
    EXPECT_EQ(labels, c.itemLabelLines);

    const Interpretation out = printed(invoice, c.paperWidthMm);
    const auto rule = std::find_if(out.lines.begin(), out.lines.end(), [](const PrintedLine &line) {
        // Lines without segments are passed over first, as first() must not be called on an empty
        // list.
        return !line.segments.isEmpty() && line.segments.first().text.startsWith("---");
    });
    // The iterator is dereferenced next, so a receipt without a rule has to end the test here.
    ASSERT_NE(rule, out.lines.end());
    EXPECT_EQ(rule->segments.first().text.size(), c.ruleLength);
    EXPECT_EQ(rule->segments.first().font, c.font);
}

// 100 and 210 mm expect the same layout as 80 mm: beyond the narrow format the line does not grow
// with the paper. Every ordering comparison with NaN is false, and the last case fixes the narrow
// layout as the result for such a width.
INSTANTIATE_TEST_SUITE_P(Receipt, ReceiptGeometryByWidth,
                         testing::Values(GeometryCase{"Narrow58",
                                                      58,
                                                      false,
                                                      PosFontType::fontB,
                                                      42,
                                                      {"ABCDEFGHIJKLMNOP", "QRSTUVWXYZ012345", "6789abcd"}},
                                         GeometryCase{"Wide80",
                                                      80,
                                                      true,
                                                      PosFontType::fontA,
                                                      48,
                                                      {"ABCDEFGHIJKLMNOPQRS", "TUVWXYZ0123456789ab", "cd"}},
                                         GeometryCase{"Wide100",
                                                      100,
                                                      true,
                                                      PosFontType::fontA,
                                                      48,
                                                      {"ABCDEFGHIJKLMNOPQRS", "TUVWXYZ0123456789ab", "cd"}},
                                         GeometryCase{"Wide210",
                                                      210,
                                                      true,
                                                      PosFontType::fontA,
                                                      48,
                                                      {"ABCDEFGHIJKLMNOPQRS", "TUVWXYZ0123456789ab", "cd"}},
                                         GeometryCase{"NotANumberIsNarrow",
                                                      std::nan(""),
                                                      false,
                                                      PosFontType::fontB,
                                                      42,
                                                      {"ABCDEFGHIJKLMNOP", "QRSTUVWXYZ012345", "6789abcd"}}),
                         [](const auto &info) { return std::string(info.param.name); });

struct CustomerCase {
    const char *name;
    std::optional<QString> customer;
    std::optional<QString> mobile;
    // One entry means that the name takes the whole line, two mean name and mobile side by side.
    QStringList row; // none: no customer row
};

class ReceiptCustomerRow : public InvoiceReceipt, public testing::WithParamInterface<CustomerCase>
{
};

// Name and mobile are trimmed before they are printed: " Asha " and " 98450 " give "Asha" and
// "98450". The name decides whether there is a row: with "Guest", "pos" or blanks there is none,
// although a mobile is given.
TEST_P(ReceiptCustomerRow, NamesOnlyARealCustomer)
{
    Invoice invoice = dineInInvoice();
    invoice.user = create_invoice_response::User{GetParam().customer, GetParam().mobile};
    const QList<QStringList> rows = recordedRows(invoice, 80);
    // Row 0 is the number and date; the headings follow directly when there is no customer row.
    const QStringList second = rows.at(1);
    if (GetParam().row.isEmpty())
        EXPECT_EQ(second.first(), QStringLiteral("ITEM"));
    else
        EXPECT_EQ(second, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Receipt, ReceiptCustomerRow,
    testing::Values(CustomerCase{"NameAndMobile", " Asha ", " 98450 ", {"Asha", "98450"}},
                    CustomerCase{"NameWithoutMobileSpansTheLine", "Asha", std::nullopt, {"Asha"}},
                    CustomerCase{"GuestInAnyCase", "Guest", "98450", {}},
                    CustomerCase{"PosInAnyCase", "pos", "98450", {}},
                    CustomerCase{"OnlyAMobile", "  ", "98450", {}},
                    CustomerCase{"NoUser", std::nullopt, std::nullopt, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InvoiceReceipt, NumberAndDateRowIsTaggedAndFallsBackToTheDateAlone)
{
    // Fixes the present moment, because without createdAt the receipt prints the current time: 1
    // May 2025, 9:05 becomes "01-05-2025 09:05 AM".
    AppClock::setNow([] { return QDateTime(QDate(2025, 5, 1), QTime(9, 5)); });
    Invoice invoice = walkInInvoice();
    invoice.createdAt.reset();
    const ReceiptPreviewData withId = InvoicePrintService::previewInvoice(invoice, 80);
    // Takes the first row of the receipt and passes over the header texts before it.
    const auto dateRow = std::find_if(withId.lines.begin(), withId.lines.end(), [](const ReceiptLine &line) {
        return std::holds_alternative<ReceiptRowLine>(line);
    });
    EXPECT_EQ(std::get<ReceiptRowLine>(*dateRow).tag, QStringLiteral("date"));
    EXPECT_EQ(recordedRows(invoice, 80).first(), (QStringList{"#65A1B2C3", "01-05-2025 09:05 AM"}));

    // With neither a number nor an id to show, the row shrinks to one column instead of keeping an
    // empty first one.
    invoice.id.reset();
    EXPECT_EQ(recordedRows(invoice, 80).first(), (QStringList{"01-05-2025 09:05 AM"}));
    // An empty function ends the fixed time, which is shared by the whole process.
    AppClock::setNow({});
}

TEST_F(InvoiceReceipt, HeaderFallsBackToRestaurantAndSkipsBlankLines)
{
    const Invoice invoice = walkInInvoice();
    // Must come before the scoped restaurant below: it checks the fallback when no restaurant is
    // known, the later one the fallback for a blank name.
    EXPECT_EQ(recordedTexts(invoice, 80).first(), QStringLiteral("RESTAURANT")) << "no sign-in controller";

    ReceiptRestaurant sparse = spiceRoute();
    sparse.restaurant->name = QStringLiteral("  ");
    sparse.restaurant->address = QString();
    sparse.paymentSettings->gstNumber = QStringLiteral(" ");
    ScopedReceiptRestaurant restaurant(sparse);
    // The phone directly after the name and the payment directly after the phone show that the
    // blank address and GST number leave no empty lines behind.
    EXPECT_EQ(recordedTexts(invoice, 80).mid(0, 3),
              (QStringList{"RESTAURANT", "Phone: +91 98765 43210", "Payment: CASH"}));
}

TEST_F(InvoiceReceipt, WithoutALogoTheReceiptStartsWithTheRestaurant)
{
    ScopedReceiptRestaurant restaurant(spiceRoute());
    const ReceiptPreviewData preview = InvoicePrintService::previewInvoice(walkInInvoice(), 80);
    EXPECT_TRUE(std::holds_alternative<ReceiptTextLine>(preview.lines.first()));
    // Centred by leading spaces: 48 characters less the 15 of the name leave 33, and half of that
    // rounded down is 16.
    EXPECT_EQ(printedText(walkInInvoice(), 80).first(),
              QStringLiteral("A  |") + QString(16, u' ') + u"THE SPICE ROUTE");
    EXPECT_FALSE(preview.logoPng.has_value());
    EXPECT_EQ(preview.logoWidth, 0);
}

struct ChargeCase {
    const char *name;
    std::optional<QString> chargeName;
    std::optional<QString> type;
    // A JSON number may be whole or a double; the case with 12.0 checks that it is still labelled
    // 12%.
    std::optional<JsonNumber> value;
    // The amount is printed as given, and the value only goes into the label. An absent or zero
    // amount drops the row.
    std::optional<double> amount;
    QStringList row; // none: no row
};

class ReceiptChargeRow : public InvoiceReceipt, public testing::WithParamInterface<ChargeCase>
{
};

TEST_P(ReceiptChargeRow, LabelsPercentagesAndSkipsEmptyAmounts)
{
    const ChargeCase &c = GetParam();
    Invoice invoice = walkInInvoice();
    // Replaces all charges of the fixture with the one under test, so the row after the subtotal
    // is either this charge or the grand total.
    invoice.charges->appliedCharges = {AppliedCharge{c.chargeName, c.type, c.value, c.amount, std::nullopt}};
    const QList<QStringList> rows = recordedRows(invoice, 80);
    const auto subTotal = std::find(rows.begin(), rows.end(), QStringList{"Sub Total:", "Rs.470"});
    // Stops before the iterator is advanced and read. The row after it exists because the grand
    // total follows the subtotal even when the charge is skipped.
    ASSERT_NE(subTotal, rows.end());
    const QStringList next = *(subTotal + 1);
    if (c.row.isEmpty())
        EXPECT_EQ(next.first(), QStringLiteral("GRAND TOTAL:"));
    else
        EXPECT_EQ(next, c.row);
}

// A percentage puts its value into the label, as in "GST(5%):", unless the name already has a
// percent sign: "GST 5%" does not become "GST 5%(5%)". The type is matched with its exact case, so
// "PERCENTAGE" is treated like a plain amount. Whole amounts print without decimals, Rs.10, others
// with two, Rs.23.50.
INSTANTIATE_TEST_SUITE_P(
    Receipt, ReceiptChargeRow,
    testing::Values(
        ChargeCase{
            "PercentageGetsItsValue", "GST", "percentage", JsonNumber(5), 23.5, {"GST(5%):", "Rs.23.50"}},
        ChargeCase{"NoTypeIsAnAmount", "GST", std::nullopt, JsonNumber(2.5), 2.5, {"GST:", "Rs.2.50"}},
        ChargeCase{"OtherCaseIsAnAmount", "VAT", "PERCENTAGE", JsonNumber(10), 10, {"VAT:", "Rs.10"}},
        ChargeCase{"WholeDoubleValueWithoutDecimals",
                   " VAT ",
                   "percentage",
                   JsonNumber(12.0),
                   56.4,
                   {"VAT(12%):", "Rs.56.40"}},
        ChargeCase{
            "NameWithPercentKept", "GST 5%", "percentage", JsonNumber(5), 23.5, {"GST 5%:", "Rs.23.50"}},
        ChargeCase{"FixedChargeKeepsItsName", "GST", "fixed", JsonNumber(5), 5, {"GST:", "Rs.5"}},
        ChargeCase{"BlankNameIsCharge", " ", "fixed", JsonNumber(30), 30, {"Charge:", "Rs.30"}},
        ChargeCase{"AbsentAmountSkipped", "GST", "percentage", JsonNumber(5), std::nullopt, {}},
        ChargeCase{"ZeroAmountSkipped", "GST", "percentage", JsonNumber(5), 0.0, {}}),
    [](const auto &info) { return std::string(info.param.name); });

struct RoundOffCase {
    const char *name;
    double grandTotal;
    QStringList rows; // the rows from the grand total on
};

class ReceiptRoundOff : public InvoiceReceipt, public testing::WithParamInterface<RoundOffCase>
{
};

TEST_P(ReceiptRoundOff, RoundsTheGrandTotalToWholeRupees)
{
    Invoice invoice = walkInInvoice();
    invoice.charges->grandTotal = GetParam().grandTotal;
    const QList<QStringList> rows = recordedRows(invoice, 58);
    const auto grand = std::find_if(rows.begin(), rows.end(),
                                    [](const QStringList &row) { return row.first() == u"GRAND TOTAL:"; });
    ASSERT_NE(grand, rows.end());
    QStringList fromGrand;
    // Collects everything to the end of the receipt, so an unwanted round-off row fails the cases
    // that expect the grand total alone.
    for (auto row = grand; row != rows.end(); ++row)
        fromGrand << row->join(u'|');
    EXPECT_EQ(fromGrand, GetParam().rows);
}

// The round-off is the whole total less the exact one: 420 - 419.75 = +0.25 and 157 - 157.48 =
// -0.48. A half goes up, so 157.50 gives 158. 420.004 prints as 420 with no round-off row, since
// the difference is less than a cent.
INSTANTIATE_TEST_SUITE_P(
    Receipt, ReceiptRoundOff,
    testing::Values(RoundOffCase{"Whole", 420.0, {"GRAND TOTAL:|Rs.420"}},
                    RoundOffCase{"Up", 419.75, {"GRAND TOTAL:|Rs.419.75", "Round Off (+0.25):|Rs.420"}},
                    RoundOffCase{"Down", 157.48, {"GRAND TOTAL:|Rs.157.48", "Round Off (-0.48):|Rs.157"}},
                    RoundOffCase{
                        "HalfGoesUp", 157.50, {"GRAND TOTAL:|Rs.157.50", "Round Off (+0.50):|Rs.158"}},
                    RoundOffCase{"BelowACentIsWhole", 420.004, {"GRAND TOTAL:|Rs.420"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InvoiceReceipt, WithoutChargesNoTotalsAndNoItemsStillHeadings)
{
    Invoice invoice = walkInInvoice();
    // Takes away totals, items and payment in turn, leaving only the fixed parts of the receipt
    // between header and footer.
    invoice.charges.reset();
    invoice.items.clear();
    invoice.payment.reset();
    const QStringList lines = printedText(invoice, 80);
    // Found by both ends of the line, as the number of spaces between the headings depends on the
    // column widths.
    const auto found = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith(u"A  |ITEM ") && line.endsWith(u" TOTAL");
    });
    ASSERT_NE(found, lines.end()) << lines.join(u'\n').toStdString();
    const qsizetype headings = found - lines.begin();
    EXPECT_TRUE(lines.at(headings - 1).contains(QStringLiteral("------")));
    // With no items the rule below the headings is followed at once by the rule that closes the
    // item list, and then by the footer.
    EXPECT_TRUE(lines.at(headings + 1).contains(QStringLiteral("------")));
    EXPECT_TRUE(lines.at(headings + 2).contains(QStringLiteral("------")));
    // 23 characters centred on 48: half of the remaining 25, rounded down, is 12 spaces.
    EXPECT_EQ(lines.at(headings + 3),
              QStringLiteral("A  |") + QString(12, u' ') + u"Thank you! Visit again.");
}

TEST_F(InvoiceReceipt, ItemWithoutDataFallsBackToDefaults)
{
    Invoice invoice = walkInInvoice();
    // Left entirely at its defaults, to show the fallbacks: the name "Item", a quantity of 1 and
    // zero for rate and total.
    Item bare;
    Item noTotal;
    noTotal.name = QStringLiteral("Lassi");
    noTotal.quantity = 3;
    // No total is given, so it has to be worked out from quantity and rate: 3 x 40.50 = 121.50.
    noTotal.priceAtOrderTime = 40.5;
    invoice.items = {bare, noTotal};
    const QList<QStringList> rows = recordedRows(invoice, 80);
    EXPECT_EQ(rows.at(2), (QStringList{"Item", "1", "0", "0"}));
    EXPECT_EQ(rows.at(3), (QStringList{"Lassi", "3", "40.50", "121.50"}));
}

TEST_F(InvoiceReceipt, HindiItemNameStillPrints)
{
    Invoice invoice = walkInInvoice();
    invoice.items.first().name = QStringLiteral("पनीर टिक्का");
    const Interpretation out = printed(invoice, 58);
    EXPECT_EQ(out.codePage, 16);
    // The cut comes last, so the receipt was printed to its end and did not break off at the Hindi
    // name.
    EXPECT_EQ(out.lines.last().kind, PrintedLine::Kind::cut);
    const QStringList lines = renderPrinted(out, PaperSize::mm58);
    // Each Devanagari letter with its signs prints as one "?".
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^B  \\|\\?{3} \\?+ "))).size(), 1)
        << lines.join(u'\n').toStdString();
    // The screen shows the name as the paper does.
    const QString onPaper = EscPosCodec::printed(*invoice.items.first().name);
    EXPECT_TRUE(onPaper.startsWith(QStringLiteral("??? ?"))) << onPaper.toStdString();
    // Row 2 is the first item, after the number and date row and the headings.
    EXPECT_EQ(recordedRows(invoice, 58).at(2).first(), onPaper);
}

// "₹", "€" and "…" print as longer text ("Rs.", "EUR", "..."): lines are wrapped on what is printed, so
// a text that fits as written but not as printed wraps on the paper and on the screen alike.
TEST_F(InvoiceReceipt, TextsWrapOnWhatIsPrinted)
{
    // The first name has exactly 16 characters, the narrow column width, but each rupee sign
    // prints as three, which makes 22; "Chai Rs.10 Rs.10" fills the 16 and the last price wraps.
    // The second has 17 of 19 and prints as 21, so "5...9" moves to the next line.
    struct Case {
        const char *what;
        double paperWidthMm;
        QString itemName;
        QStringList labelLines;
    } cases[] = {
        {"narrow, rupee signs", 58, QStringLiteral("Chai ₹10 ₹10 ₹10"), {"Chai Rs.10 Rs.10", "Rs.10"}},
        {"wide, euro and ellipsis", 80, QStringLiteral("Cheese Cake € 5…9"), {"Cheese Cake EUR", "5...9"}},
    };
    ReceiptRestaurant shop = spiceRoute();
    // The same trap for a header text on wide paper: 46 characters as written fit a line of 48,
    // but the two ellipses print as three dots each and make it 50.
    shop.restaurant->address = QStringLiteral("Shop 4, Market Road… near the old clock tower…");
    ScopedReceiptRestaurant restaurant(shop);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ReceiptGeometry geometry = ReceiptGeometry::forPaperWidth(c.paperWidthMm);
        // Without this the case would prove nothing, since a name too long as written wraps
        // whichever length is measured.
        ASSERT_LE(c.itemName.size(), geometry.itemNameWidth) << "fits as written";
        Invoice invoice = walkInInvoice();
        invoice.items = {Item{}};
        invoice.items.first().name = c.itemName;

        QStringList labels;
        for (const QStringList &row : recordedRows(invoice, c.paperWidthMm).mid(2, c.labelLines.size()))
            labels << row.first();
        EXPECT_EQ(labels, c.labelLines);
        // Covers the wrapped address along with every other single text, checking that no recorded
        // line is longer than the paper allows.
        for (const QString &text : recordedTexts(invoice, c.paperWidthMm))
            EXPECT_LE(text.size(), geometry.charsPerLine) << text.toStdString();

        QStringList printedLines;
        for (const PrintedLine &line : printed(invoice, c.paperWidthMm).lines)
            printedLines << summaryOf(line);
        // Compares the whole receipt after the separate checks, so screen and paper have to break
        // these texts at the same places and not merely both stay within the width.
        const ReceiptPreviewData preview = InvoicePrintService::previewInvoice(invoice, c.paperWidthMm);
        EXPECT_EQ(summariesOf(preview.lines, geometry.paper), printedLines);
    }
}

} // namespace
