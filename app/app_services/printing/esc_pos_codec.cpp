#include "app_services/printing/esc_pos_codec.h"

#include <QTextBoundaryFinder>

namespace
{

// Characters printed in another form, including some inside Latin-1 that thermal fonts draw poorly.
const char *replacementOf(char32_t c)
{
    switch (c) {
    case U'\u2018': // left and right single quotation marks
    case U'\u2019':
    case U'\u201A':
    case U'\u00B4': // acute accent
        return "'";
    case U'\u201C':
    case U'\u201D':
    case U'\u201E':
    case U'\u00BB': // right guillemet
        return "\"";
    case U'\u00A0': // no-break space
        return " ";
    case U'\u2022': // bullet
        return ".";
    case U'\u2013': // en and em dashes
    case U'\u2014':
        return "-";
    case U'\u2026':
        return "...";
    case U'\u20B9': // rupee sign
        return "Rs.";
    case U'\u20AC':
        return "EUR";
    default:
        return nullptr;
    }
}

// Control characters in data must never reach the printer as commands (an ESC in a dish name could cut
// the paper or open the cash drawer); they print as a space.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A character outside Latin-1 with a Latin-1 base letter ("ā" → "a"), or "?".
QByteArray closeLatinForm(const QString &cluster)
{
    QByteArray out;
    for (const QChar c : cluster.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining)
            continue;
        if (c.unicode() > 0xFF)
            return QByteArrayLiteral("?");
        // A cluster of two control characters (CR LF) prints as spaces too.
        out += isControl(c.unicode()) ? ' ' : static_cast<char>(c.unicode());
    }
    return out.isEmpty() ? QByteArrayLiteral("?") : out;
}

} // namespace

QByteArray EscPosCodec::encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // Whole grapheme clusters are replaced, so a Devanagari letter with its vowel sign becomes one "?".
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (clusters.toNextBoundary() != -1) {
        const qsizetype end = clusters.position();
        const QString cluster = text.mid(start, end - start).normalized(QString::NormalizationForm_C);
        start = end;
        const char *replacement = cluster.size() == 1 ? replacementOf(cluster.at(0).unicode()) : nullptr;
        if (replacement)
            out += replacement;
        else if (cluster.size() == 1 && isControl(cluster.at(0).unicode()))
            out += ' ';
        else if (cluster.size() == 1 && cluster.at(0).unicode() <= 0xFF)
            out += static_cast<char>(cluster.at(0).unicode());
        else
            out += closeLatinForm(cluster);
    }
    return out;
}

QString EscPosCodec::printed(const QString &text)
{
    return QString::fromLatin1(encode(text));
}
