// The on-screen receipt: font sized to the paper's line, columns split in twelfths and clipped, the
// tagged row, the logo's share of the paper, gaps.

#include "app_services/invoice_print_service.h"
#include "gui/frame/receipt_preview.h"
#include "printing/receipt_fixtures.h"

#include <QAccessible>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Builds receipt previews from hand-made lines or a fixture invoice and measures the widgets that
// come out. The helpers make styles, columns and a PNG logo; a test then hands a
// ReceiptPreviewData, a paper width in pixels and a tap callback to a ReceiptPreview. Sizes are
// checked against shares of that paper width. Widgets are looked up by type or by object names
// such as receiptLogo and receiptRule, so renaming those in the preview breaks the lookups here.
PosStyles fontStyle(PosFontType font)
{
    PosStyles styles;
    styles.fontType = font;
    return styles;
}

// The width counts twelfths of the paper, not pixels or characters.
PosColumn column(const QString &text, int width, PosFontType font = PosFontType::fontA)
{
    return {text, width, fontStyle(font)};
}

QByteArray pngOfWidth(int width)
{
    QImage image(width, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer has to be open for writing before save() can put the encoded bytes into png.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

struct FontCase {
    const char *name;
    bool wide;
    PosFontType font;
    // How many characters of this font fill one paper line, for example 48 of font A on wide
    // paper.
    int charsPerLine;
};

class ReceiptPreviewFont : public testing::TestWithParam<FontCase>
{
};

// Measures a run of charsPerLine zeros in the font the preview picks. For wide font A, 48 zeros
// have to span 340 pixels, about 7.08 each.
TEST_P(ReceiptPreviewFont, OnePaperLineFillsTheWidth)
{
    const FontCase &c = GetParam();
    ReceiptPreviewData data;
    data.wide = c.wide;
    ReceiptPreview preview(data, 340, [](const QString &) {});
    const QFont font = preview.fontFor(fontStyle(c.font));
    const qreal line = QFontMetricsF(font, &preview).horizontalAdvance(QString(c.charsPerLine, u'0'));
    // The two pixels of slack are for the whole line: with 48 characters that is about 0.04 pixels
    // each.
    EXPECT_NEAR(line, 340, 2);
    // With a fixed pitch the zero can stand for other characters; in a proportional font the count
    // per line would depend on the text.
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
}

INSTANTIATE_TEST_SUITE_P(Receipt, ReceiptPreviewFont,
                         testing::Values(FontCase{"WideFontA", true, PosFontType::fontA, 48},
                                         FontCase{"WideFontB", true, PosFontType::fontB, 64},
                                         FontCase{"NarrowFontA", false, PosFontType::fontA, 32},
                                         FontCase{"NarrowFontB", false, PosFontType::fontB, 42}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReceiptPreview, WideFontAIsAboutTwelvePixelsAt340)
{
    ReceiptPreviewData data;
    data.wide = true;
    ReceiptPreview preview(data, 340, [](const QString &) {});
    // 340 / 48 / 0.6 with a monospaced font whose characters are 0.6 of its size wide.
    EXPECT_NEAR(preview.fontPixelSize(PosFontType::fontA), 11.8, 0.1);
    // The second argument multiplies the size: 2 x 11.8 = 23.6, with the tolerance doubled too.
    EXPECT_NEAR(preview.fontPixelSize(PosFontType::fontA, 2), 23.6, 0.2);
}

TEST(ReceiptPreview, ColumnsTakeTheirTwelfthsAndClipLongTexts)
{
    ReceiptPreviewData data;
    data.wide = true;
    const QString longName = QStringLiteral("Paneer Butter Masala Special Thali");
    // 5 + 2 + 2 + 3 = 12 twelfths. At 360 pixels a twelfth is 30, so the cells start at 0, 150,
    // 210 and 270.
    data.lines = {ReceiptRowLine{{column(longName, 5), column(QStringLiteral("1"), 2),
                                  column(QStringLiteral("350"), 2), column(QStringLiteral("350"), 3)}}};
    ReceiptPreview preview(data, 360, [](const QString &) {});
    QList<QLabel *> cells = preview.findChildren<QLabel *>();
    ASSERT_EQ(cells.size(), 4);
    // Sorted from left to right, so the indexes below do not rest on the order in which
    // findChildren lists the labels.
    std::sort(cells.begin(), cells.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    EXPECT_EQ(cells.at(0)->geometry(), QRect(0, 0, 150, cells.at(0)->height()));
    EXPECT_EQ(cells.at(1)->geometry().left(), 150);
    EXPECT_EQ(cells.at(2)->geometry().left(), 210);
    EXPECT_EQ(cells.at(3)->geometry(), QRect(270, 0, 90, cells.at(0)->height()));
    // The long name keeps one line in its cell: clipped at the cell's edge, never wrapped below.
    EXPECT_EQ(cells.at(0)->text(), longName);
    EXPECT_FALSE(cells.at(0)->wordWrap());
    // Proves that the name really is wider than its 150 pixels; a shorter name would pass the wrap
    // checks without testing them.
    EXPECT_GT(QFontMetricsF(cells.at(0)->font()).horizontalAdvance(longName), 150);
    EXPECT_EQ(cells.at(0)->height(), cells.at(0)->parentWidget()->height());
}

TEST(ReceiptPreview, OnlyTheTaggedRowReactsToAClick)
{
    const ScopedReceiptRestaurant restaurant(spiceRoute());
    QStringList tapped;
    // The callback holds a reference to tapped, which is declared first and so outlives the
    // preview.
    ReceiptPreview preview(InvoicePrintService::previewInvoice(dineInInvoice(), 80), 340,
                           [&](const QString &tag) { tapped << tag; });
    // childAt finds visible children only, so the preview has to be shown before the second click
    // is aimed.
    preview.show();
    auto *dateRow = preview.findChild<QWidget *>(QStringLiteral("receiptTaggedRow_date"));
    ASSERT_NE(dateRow, nullptr);
    EXPECT_EQ(dateRow->accessibleName(), QStringLiteral("#INV-2025-0042 16-01-2025 07:35 PM"));
    // Counts by name prefix: a second tagged row, whatever its tag, would fail here.
    EXPECT_EQ(
        preview.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^receiptTaggedRow_"))).size(), 1);

    QTest::mouseClick(dateRow, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tapped, QStringList{QStringLiteral("date")});
    // A click on another row (the customer's) does nothing.
    QWidget *other = preview.childAt(5, dateRow->geometry().bottom() + 3);
    ASSERT_NE(other, nullptr);
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(2, 2));
    // Still the one tap from the date row.
    EXPECT_EQ(tapped.size(), 1);
}

TEST(ReceiptPreview, LogoKeepsItsShareOfThePaper)
{
    ReceiptPreviewData data;
    data.lines = {ReceiptLogoLine{}};
    data.logoPng = pngOfWidth(220);
    data.logoWidth = 220;
    data.wide = true;
    ReceiptPreview wide(data, 340, [](const QString &) {});
    auto *logo = wide.findChild<QLabel *>(QStringLiteral("receiptLogo"));
    ASSERT_NE(logo, nullptr);
    // 340 * 220 / 576 is 129.9, so 130 pixels; on the narrow paper below the divisor is 384, which
    // gives 194.8, so 195.
    EXPECT_EQ(logo->pixmap().width(), qRound(340 * 220 / 576.0));

    data.wide = false;
    ReceiptPreview narrow(data, 340, [](const QString &) {});
    EXPECT_EQ(narrow.findChild<QLabel *>(QStringLiteral("receiptLogo"))->pixmap().width(),
              qRound(340 * 220 / 384.0));
}

TEST(ReceiptPreview, WithoutALogoTheLogoLineTakesNoSpace)
{
    ReceiptPreviewData data;
    data.wide = true;
    data.lines = {ReceiptLogoLine{}, ReceiptFeedLine{1}, ReceiptCutLine{}};
    ReceiptPreview preview(data, 340, [](const QString &) {});
    preview.adjustSize();
    // No label is made at all, not even an empty one, so the height below is the feed and the cut
    // alone.
    EXPECT_EQ(preview.findChild<QLabel *>(QStringLiteral("receiptLogo")), nullptr);
    // A feed is 1.3 lines of the plain font; a cut 4 pixels.
    EXPECT_EQ(preview.height(), qRound(1.3 * preview.fontPixelSize(std::nullopt)) + 4);
}

// A rule is drawn across the paper line in its font, and a screen reader passes over it: it is no text.
TEST(ReceiptPreview, RuleIsALineOfDashesOfItsFontThatAReaderPassesOver)
{
    ReceiptPreviewData data;
    data.wide = false;
    data.lines = {ReceiptRuleLine{PosFontType::fontB}, ReceiptRuleLine{std::nullopt}};
    ReceiptPreview preview(data, 300, [](const QString &) {});
    EXPECT_TRUE(preview.findChildren<QLabel *>().isEmpty());
    const QList<QWidget *> rules = preview.findChildren<QWidget *>(QStringLiteral("receiptRule"));
    ASSERT_EQ(rules.size(), 2);
    for (int i = 0; i < rules.size(); ++i) {
        QWidget *rule = rules.at(i);
        EXPECT_EQ(rule->width(), 300);
        const std::optional<PosFontType> font = i == 0 ? std::optional(PosFontType::fontB) : std::nullopt;
        // A rule rounds its 1.3 lines up, while the feed in the test above rounds to the nearest
        // pixel.
        EXPECT_EQ(rule->height(), qCeil(1.3 * preview.fontPixelSize(font)));
        EXPECT_EQ(rule->font().weight(), QFont::Normal);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(rule)->text(QAccessible::Name), QString());
        // Dashes of the font: ink along most of the width, in short runs.
        const QImage drawn = rule->grab().toImage();
        // Counts a pixel column once, at its first opaque dark pixel; the break moves on to the
        // next column.
        int inkColumns = 0;
        for (int x = 0; x < drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (qAlpha(drawn.pixel(x, y)) > 128 && qGray(drawn.pixel(x, y)) < 128) {
                    ++inkColumns;
                    break;
                }
        // For an image 300 pixels wide, more than 100 and fewer than 300 columns must hold ink.
        EXPECT_GT(inkColumns, drawn.width() / 3) << i;
        EXPECT_LT(inkColumns, drawn.width()) << i << " dashes, not a solid line";
    }
}

} // namespace
