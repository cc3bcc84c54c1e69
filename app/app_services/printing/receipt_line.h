#pragma once
// The lines of a receipt as the recording sink keeps them, for the on-screen receipt. Each kind mirrors
// one operation of a receipt sink.

#include "app_services/printing/pos_styles.h"

#include <QList>
#include <QString>
#include <optional>
#include <variant>

struct ReceiptTextLine {
    QString text;
    PosStyles styles;
    bool operator==(const ReceiptTextLine &) const = default;
};

struct ReceiptRowLine {
    QList<PosColumn> columns;
    std::optional<QString> tag{}; // names a row the screen lets the user act on ("date")
    bool operator==(const ReceiptRowLine &) const = default;
};

struct ReceiptRuleLine {
    std::optional<PosFontType> font{}; // the font in use when the rule was written; none before any text
    bool operator==(const ReceiptRuleLine &) const = default;
};

struct ReceiptFeedLine {
    int lines = 1;
    bool operator==(const ReceiptFeedLine &) const = default;
};

struct ReceiptLogoLine {
    bool operator==(const ReceiptLogoLine &) const = default;
};

struct ReceiptCutLine {
    bool operator==(const ReceiptCutLine &) const = default;
};

using ReceiptLine = std::variant<ReceiptTextLine, ReceiptRowLine, ReceiptRuleLine, ReceiptFeedLine,
                                 ReceiptLogoLine, ReceiptCutLine>;
