#include "gui/kit/glyph_button.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/icon_font.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "support/widget_test_support.h"

#include <gtest/gtest.h>

namespace
{

QList<AppIcon> everyIcon()
{
    QList<AppIcon> icons;
    for (int value = 0; value <= int(lastAppIcon); ++value)
        icons.append(AppIcon(value));
    return icons;
}

int paintedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).alpha() > 0;
    return count;
}

TEST(AppIcons, TheFontIsTheOneBuiltIntoTheResources)
{
    QFile resource(QString::fromLatin1(IconFont::resourcePath));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QRawFont builtIn(resource.readAll(), IconFont::designSize);
    ASSERT_TRUE(builtIn.isValid());
    EXPECT_EQ(builtIn.familyName(), "Material Icons");

    const QRawFont &drawnWith = IconFont::rawFont();
    ASSERT_TRUE(drawnWith.isValid());
    for (const char *table : {"cmap", "glyf", "head"})
        EXPECT_EQ(drawnWith.fontTable(table), builtIn.fontTable(table)) << table;
}

TEST(AppIcons, EveryIconIsADistinctGlyph)
{
    // A code point the font lacks draws nothing; two icons on one code point look the same.
    QHash<QByteArray, int> seen;
    for (AppIcon icon : everyIcon()) {
        const QImage image = AppIcons::pixmap(icon, Qt::black, 24).toImage();
        const int painted = paintedPixels(image);
        EXPECT_GT(painted, 12) << int(icon);
        EXPECT_LT(painted, 24 * 24) << int(icon);
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        if (icon != AppIcon::homeOutline) { // the font has no outlined home: it is the filled one
            EXPECT_FALSE(seen.contains(bits)) << int(icon) << " looks like " << seen.value(bits);
        }
        seen.insert(bits, int(icon));
    }
}

TEST(AppIcons, GlyphsFillTheSquareInTheirColour)
{
    // The menu glyph's three bars on the 48-pixel square: the middle one crosses the centre, with space
    // above it; the outer ones run from 6 to 42 across.
    const QColor colour(0x2e, 0x7d, 0x32);
    const QImage icon = AppIcons::pixmap(AppIcon::menu, colour, 48).toImage();
    EXPECT_EQ(icon.pixelColor(24, 24), colour);
    EXPECT_EQ(icon.pixelColor(24, 18).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(8, 14), colour);
    EXPECT_EQ(icon.pixelColor(8, 34), colour);
    EXPECT_EQ(icon.pixelColor(3, 34).alpha(), 0);

    // Twice the pixels at twice the pixel ratio, the bars at the same places.
    const QImage sharp = AppIcons::pixmap(AppIcon::menu, colour, 24, 2).toImage();
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_EQ(sharp.pixelColor(24, 24), colour);
    EXPECT_EQ(sharp.pixelColor(24, 18).alpha(), 0);

    // A wider box: the square glyph sits in its middle.
    QImage wide(96, 48, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::transparent);
    QPainter painter(&wide);
    AppIcons::paint(painter, AppIcon::menu, QRectF(0, 0, 96, 48), colour);
    painter.end();
    EXPECT_EQ(wide.pixelColor(16, 24).alpha(), 0);
    EXPECT_EQ(wide.pixelColor(48, 24), colour);
    EXPECT_EQ(wide.pixelColor(80, 24).alpha(), 0);
}

TEST(GlyphButton, DrawsItsIconInTheStyleColourAndTheHoverColourUnderThePointer)
{
    GlyphButton button(AppIcon::menu, 48);
    button.setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; color: #1565c0; }"));
    button.resize(56, 56);
    const QColor hover(0xc6, 0x28, 0x28);
    button.setHoverColour(hover);
    // The menu glyph's middle bar crosses the centre.
    const auto centre = [&button] { return button.grab().toImage().pixelColor(28, 28); };
    EXPECT_EQ(centre(), QColor(0x15, 0x65, 0xc0));

    WidgetTest::hover(&button, true);
    EXPECT_EQ(centre(), hover);
    WidgetTest::hover(&button, false);
    EXPECT_EQ(centre(), QColor(0x15, 0x65, 0xc0));

    button.setColour(Qt::black);
    EXPECT_EQ(centre(), QColor(Qt::black));
}

} // namespace
