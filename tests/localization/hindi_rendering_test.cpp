// Hindi texts must be drawn with real Devanagari glyphs in the application's font, not empty boxes.

#include "localization/app_translations.h"
#include "shell/my_app.h"

#include <QApplication>
#include <QLabel>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace
{

// The glyph runs of `text` laid out in `font`; glyph index 0 is the font's "missing glyph" box.
int missingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (const quint32 index : run.glyphIndexes())
            missing += index == 0 ? 1 : 0;
    return missing;
}

// The Devanagari letters of a text (emoji and symbols are drawn by other fonts, if any).
QString devanagariOf(const QString &text)
{
    QString letters;
    for (const QChar c : text)
        if (c.script() == QChar::Script_Devanagari || c == u' ')
            letters += c;
    return letters;
}

TEST(HindiRendering, TranslatedTextsShapeWithDevanagariGlyphs)
{
    MyApp::applyTheme();
    const auto &hindi = AppTranslations::keys().value(QStringLiteral("hi_IN"));
    ASSERT_FALSE(hindi.isEmpty());
    for (auto it = hindi.cbegin(); it != hindi.cend(); ++it)
        EXPECT_EQ(missingGlyphs(devanagariOf(it.value()), QApplication::font()), 0) << it.key().toStdString();

    // The check itself tells a drawable text from one the font cannot draw: a code point no character is
    // assigned to (the private use area is not one, an installed icon font draws it).
    EXPECT_GT(missingGlyphs(QString(QChar(0x0378)), QApplication::font()), 0);
}

TEST(HindiRendering, LabelPaintsTheText)
{
    MyApp::applyTheme();
    QLabel label(AppTranslations::keys().value(QStringLiteral("hi_IN")).value(QStringLiteral("signIn")));
    label.resize(240, 40);
    const QImage painted = label.grab().toImage();
    int inked = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            inked += qGray(painted.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inked, 20);
}

} // namespace
