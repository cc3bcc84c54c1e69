#pragma once
// The style and column records of the ESC/POS generator: how one text or one column of a row prints.

#include <QList>
#include <QString>
#include <optional>

enum class PosAlign { left, center, right };

// Font A is the printer's default, wide font; Font B is narrower and fits more characters on a line.
enum class PosFontType { fontA, fontB };

struct PosStyles {
    bool bold = false;
    PosAlign align = PosAlign::left;
    int height = 1; // character height multiplier, 1 to 8
    int width = 1;  // character width multiplier, 1 to 8
    // None keeps the font in force.
    std::optional<PosFontType> fontType{};

    bool operator==(const PosStyles &) const = default;
};

// One column of a row: its text, its share of the paper in twelfths (1 to 12) and its style.
struct PosColumn {
    QString text;
    int width = 12;
    PosStyles styles{};

    bool operator==(const PosColumn &) const = default;
};

// The two paper profiles: 58 mm rolls print 384 dots a line, 80 mm rolls 576.
enum class PaperSize { mm58, mm80 };

inline int paperDots(PaperSize paper)
{
    return paper == PaperSize::mm80 ? 576 : 384;
}

// Characters a line holds in a font: Font A 32 (58 mm) or 48 (80 mm), Font B 42 or 64.
inline int charsPerLine(PaperSize paper, PosFontType font)
{
    if (paper == PaperSize::mm80)
        return font == PosFontType::fontA ? 48 : 64;
    return font == PosFontType::fontA ? 32 : 42;
}
