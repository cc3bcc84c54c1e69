// Byte-level checks of the ESC/POS generator and its text codec.

#include "app_services/printing/esc_pos_codec.h"
#include "app_services/printing/esc_pos_generator.h"
#include "support/esc_pos_interpreter.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace
{

QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

PosStyles styled(PosAlign align, bool bold = false, std::optional<PosFontType> font = std::nullopt,
                 int size = 1)
{
    PosStyles styles;
    styles.align = align;
    styles.bold = bold;
    styles.fontType = font;
    styles.height = size;
    styles.width = size;
    return styles;
}

struct CommandCase {
    const char *name;
    PaperSize paper;
    std::function<QByteArray(EscPosGenerator &)> command; // runs after a reset
    std::string hex;
};

std::string repeated(const std::string &hex, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += hex;
    return out;
}

class GeneratorCommands : public testing::TestWithParam<CommandCase>
{
};

TEST_P(GeneratorCommands, WriteTheExpectedBytes)
{
    const CommandCase &c = GetParam();
    EscPosGenerator generator(c.paper);
    generator.reset();
    EXPECT_EQ(c.command(generator).toHex(' '), hexBytes(c.hex.c_str()).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    EscPos, GeneratorCommands,
    testing::Values(
        CommandCase{"ResetSelectsTheWindows1252CodePage", PaperSize::mm80,
                    [](EscPosGenerator &g) { return g.reset(); }, "1b40 1b7410"},
        CommandCase{"PlainTextCancelsKanjiOnly", PaperSize::mm80,
                    [](EscPosGenerator &g) { return g.text(QStringLiteral("Hi")); }, "1c2e 4869 0a"},
        CommandCase{"StyledTextSetsAlignBoldFontAndSize", PaperSize::mm58,
                    [](EscPosGenerator &g) {
                        return g.text(QStringLiteral("A"),
                                      styled(PosAlign::center, true, PosFontType::fontB, 2), 1);
                    },
                    "1b6101 1b4501 1b4d01 1d2111 1c2e 41 0a0a"},
        CommandCase{"StylesInForceAreNotRepeated", PaperSize::mm58,
                    [](EscPosGenerator &g) {
                        g.text(QStringLiteral("A"), styled(PosAlign::right, true, PosFontType::fontB));
                        return g.text(QStringLiteral("B"), styled(PosAlign::right, true, PosFontType::fontB));
                    },
                    "1c2e 42 0a"},
        CommandCase{"BackToDefaultsSwitchesEachOff", PaperSize::mm58,
                    [](EscPosGenerator &g) {
                        g.text(QStringLiteral("A"), styled(PosAlign::right, true, PosFontType::fontB, 2));
                        return g.text(QStringLiteral("B"), styled(PosAlign::left, false, PosFontType::fontA));
                    },
                    "1b6100 1b4500 1b4d00 1d2100 1c2e 42 0a"},
        CommandCase{"RuleFillsALineOfTheFontInForce", PaperSize::mm58,
                    [](EscPosGenerator &g) {
                        g.text(QStringLiteral("x"), styled(PosAlign::left, false, PosFontType::fontB));
                        return g.hr();
                    },
                    "1c2e" + repeated("2d", 42) + "0a"},
        CommandCase{"RuleOfFontAOn80mm", PaperSize::mm80, [](EscPosGenerator &g) { return g.hr('='); },
                    "1c2e" + repeated("3d", 48) + "0a"},
        CommandCase{"FeedPrintsAndFeedsLines", PaperSize::mm80, [](EscPosGenerator &g) { return g.feed(1); },
                    "1b6401"},
        CommandCase{"CutFeedsFiveLinesThenCutsFully", PaperSize::mm80,
                    [](EscPosGenerator &g) { return g.cut(); }, "0a0a0a0a0a 1d5630"},
        // 80 mm: a twelfth is 48 dots; the right column ends 5 dots before the paper's edge (571), so
        // "99" in Font A (12 dots a character) starts at 547 = 0x223.
        CommandCase{"RowPlacesColumnsAtAbsolutePositions", PaperSize::mm80,
                    [](EscPosGenerator &g) {
                        return g.row({{QStringLiteral("Tea"), 6, {}},
                                      {QStringLiteral("99"), 6, styled(PosAlign::right)}});
                    },
                    "1b240000 1c2e 546561 1b242302 1c2e 3939 0a"},
        // A centred column of 4 twelfths from dot 192 to 379: "ab" (24 dots) starts at 274 = 0x112.
        CommandCase{"RowCentresAColumnInItsCell", PaperSize::mm80,
                    [](EscPosGenerator &g) {
                        return g.row({{QString(), 4, {}},
                                      {QStringLiteral("ab"), 4, styled(PosAlign::center)},
                                      {QString(), 4, {}}});
                    },
                    "1b240000 1c2e 1b241201 1c2e 6162 1b248001 1c2e 0a"},
        // 58 mm, Font A: a 2-twelfth column holds 4 characters; the rest continues on the next line.
        CommandCase{"LongColumnContinuesBelowInMultiLineRows", PaperSize::mm58,
                    [](EscPosGenerator &g) {
                        return g.row({{QStringLiteral("ABCDEFGH"), 2, {}}, {QStringLiteral("x"), 10, {}}});
                    },
                    "1b240000 1c2e 41424344 1b244000 1c2e 78 0a 1b240000 1c2e 45464748 1b244000 1c2e 0a"},
        CommandCase{
            "LongColumnStaysWholeWithoutContinuation", PaperSize::mm58,
            [](EscPosGenerator &g) {
                return g.row({{QStringLiteral("ABCDEFGH"), 2, {}}, {QStringLiteral("x"), 10, {}}}, false);
            },
            "1b240000 1c2e 4142434445464748 1b244000 1c2e 78 0a"},
        // Two black columns of two dots: a top-left dot and a full 2-dot column, padded to a 24-dot band.
        CommandCase{"ImageIsACentredColumnFormatBitImage", PaperSize::mm80,
                    [](EscPosGenerator &g) {
                        QImage image(2, 2, QImage::Format_RGB32);
                        image.fill(Qt::white);
                        image.setPixel(0, 0, qRgb(0, 0, 0));
                        image.setPixel(1, 0, qRgb(0, 0, 0));
                        image.setPixel(1, 1, qRgb(40, 40, 40));
                        return g.image(image);
                    },
                    "1b6101 1c2e 1b3300 1b2a210200 800000 c00000 0a 1b32"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EscPosGenerator, RowRefusesWidthsThatDoNotFillTheLine)
{
    EscPosGenerator generator(PaperSize::mm80);
    EXPECT_THROW(generator.row({{QStringLiteral("a"), 6, {}}, {QStringLiteral("b"), 5, {}}}),
                 std::invalid_argument);
    EXPECT_THROW(generator.row({{QStringLiteral("a"), 13, {}}, {QStringLiteral("b"), -1, {}}}),
                 std::invalid_argument);
}

TEST(EscPosGenerator, ImageOfTwoBandsIsReadBackWithItsSize)
{
    EscPosGenerator generator(PaperSize::mm80);
    QImage image(220, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    const Interpretation printed = interpretEscPos(generator.reset() + generator.image(image));
    ASSERT_TRUE(printed.errors.isEmpty()) << printed.errors.join(u'\n').toStdString();
    ASSERT_EQ(printed.lines.size(), 1);
    EXPECT_EQ(printed.lines.first().kind, PrintedLine::Kind::image);
    EXPECT_EQ(printed.lines.first().imageSize, QSize(220, 48));
    EXPECT_EQ(printed.lines.first().align, PosAlign::center);
}

struct CodecCase {
    const char *name;
    QString text;
    QByteArray bytes;
};

class Codec : public testing::TestWithParam<CodecCase>
{
};

TEST_P(Codec, WritesLatin1AndReplacesWhatTheCodePageLacks)
{
    EXPECT_EQ(EscPosCodec::encode(GetParam().text).toHex(' '), GetParam().bytes.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    EscPos, Codec,
    testing::Values(
        CodecCase{"AsciiUnchanged", QStringLiteral("Rs.150 #A-1"), QByteArrayLiteral("Rs.150 #A-1")},
        CodecCase{"AccentedLatinAsWritten", QStringLiteral("Crème brûlée"),
                  QByteArray::fromHex("4372e86d65206272fb6ce965")},
        CodecCase{"DecomposedAccentComposed", QStringLiteral("Cafe\u0301"), QByteArray::fromHex("436166e9")},
        CodecCase{"CurlyQuotesAndAcuteStraightened",
                  QStringLiteral("\u2018Chef\u2019s\u00B4 \u201Cbest\u201D"),
                  QByteArrayLiteral("'Chef's' \"best\"")},
        CodecCase{"GuillemetNoBreakSpaceBullet", QStringLiteral("\u00BB1\u00A02\u2022"),
                  QByteArrayLiteral("\"1 2.")},
        CodecCase{"RupeeSignAsRs", QStringLiteral("\u20B9150"), QByteArrayLiteral("Rs.150")},
        CodecCase{"LatinBeyondLatin1LosesItsMark", QStringLiteral("Kāju Łódź"),
                  QByteArray::fromHex("4b616a75203f f3647a")},
        CodecCase{"DevanagariLetterWithVowelSignIsOneQuestionMark", QStringLiteral("पनीर 1"),
                  QByteArrayLiteral("??? 1")},
        CodecCase{"ControlCharactersNeverBecomeCommands", QStringLiteral("Dal\x1b@\x1dV0\nFry\u0085"),
                  QByteArrayLiteral("Dal @ V0 Fry ")},
        CodecCase{"LineBreakPairPrintsAsSpaces", QStringLiteral("Dal\r\nFry"), QByteArrayLiteral("Dal  Fry")},
        CodecCase{"EmojiIsOneQuestionMark", QStringLiteral("Hot \U0001F336"), QByteArrayLiteral("Hot ?")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
