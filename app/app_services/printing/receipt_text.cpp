// The amount and wrapping rules of the receipt text.

#include "app_services/invoice_print_service.h"
#include "core/models/money_text.h"

#include <QRegularExpression>

// A missing amount prints as "0", just as text, without passing through MoneyText.
QString InvoicePrintService::_formatAmount(std::optional<double> amount)
{
    return amount ? MoneyText::paiseWhenAny(*amount) : QStringLiteral("0");
}

// Splits at newlines first, then fills each paragraph greedily with whole words. Blank paragraphs
// are dropped, and blank text gives one empty string, so the list is never empty.
QStringList InvoicePrintService::_wrapWords(const QString &text, int limit)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {QString()};
    // With 0 or a negative limit the loop in emitCut would never advance.
    limit = std::max(limit, 1);

    QStringList lines;
    const auto emitCut = [&](const QString &word) {
        for (qsizetype at = 0; at < word.size(); at += limit)
            lines.append(word.mid(at, limit));
    };
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    for (const QString &rawParagraph : text.split(QLatin1Char('\n'))) {
        const QString paragraph = rawParagraph.trimmed();
        if (paragraph.isEmpty())
            continue;
        // A paragraph that fits keeps its inner spacing; in a longer one each run of white space
        // becomes a single space.
        if (paragraph.size() <= limit) {
            lines.append(paragraph);
            continue;
        }
        QString current;
        for (const QString &word : paragraph.split(whiteSpace, Qt::SkipEmptyParts)) {
            // The 1 counts the joining space. With limit 16, "Paneer Butter Masala Full" joins 6 +
            // 1 + 6 = 13, but adding "Masala" would make 20, so the lines are "Paneer Butter" and
            // "Masala Full".
            if (!current.isEmpty() && current.size() + 1 + word.size() <= limit) {
                current += QLatin1Char(' ') + word;
                continue;
            }
            if (!current.isEmpty())
                lines.append(current);
            current.clear();
            // An overlong word is cut into pieces: 20 characters at limit 16 give 16 and 4. The
            // next word starts a new line instead of joining the last piece.
            if (word.size() > limit)
                emitCut(word);
            else
                current = word;
        }
        if (!current.isEmpty())
            lines.append(current);
    }
    return lines.isEmpty() ? QStringList{trimmed} : lines;
}
