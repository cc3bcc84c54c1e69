/*
 * Keeps the full text apart from the text the label shows, and wraps the full text again when the
 * width or the line limit changes. The shown text already holds its line breaks, so the height
 * follows from counting them. Resizing and height queries share the same wrapping, which keeps the
 * two in step.
 */
#include "gui/kit/line_limited_label.h"

#include <QTextLayout>

namespace
{

// The text as wrapped to `width`, cut after `maxLines` lines (an ellipsis ends the last one).
QString wrapped(const QString &text, const QFont &font, int width, int maxLines)
{
    if (width <= 0)
        return text;
    QString laidOut = text;
    // QTextLayout breaks at a line separator, not at a newline. The swap is one character for one,
    // so the spans index this string correctly.
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<QPair<int, int>> spans;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        spans.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    QStringList lines;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        // Only a text that is too long gets here: with a limit of 2 and 5 laid-out lines, the
        // second line takes the whole rest of the text, and eliding cuts that to the width.
        if (maxLines > 0 && i + 1 == maxLines && spans.size() > maxLines) {
            QString rest = laidOut.mid(spans.at(i).first);
            rest.replace(QChar::LineSeparator, u' ');
            lines << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << laidOut.mid(spans.at(i).first, spans.at(i).second).remove(QChar::LineSeparator).trimmed();
    }
    return lines.join(u'\n');
}

} // namespace

LineLimitedLabel::LineLimitedLabel(QString text, int maxLines, QWidget *parent)
    : QLabel(parent), _fullText(std::move(text)), _maxLines(maxLines)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setText(_fullText);
}

void LineLimitedLabel::setMaxLines(int maxLines)
{
    _maxLines = maxLines;
    setText(shownText(width()));
    updateGeometry();
}

QString LineLimitedLabel::shownText(int width) const
{
    return wrapped(_fullText, font(), width - contentsMargins().left() - contentsMargins().right(),
                   _maxLines);
}

int LineLimitedLabel::heightForWidth(int width) const
{
    // Two breaks make three lines; an empty text still counts as one.
    const int lines = static_cast<int>(shownText(width).count(u'\n')) + 1;
    return lines * fontMetrics().lineSpacing() + contentsMargins().top() + contentsMargins().bottom();
}

QSize LineLimitedLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(_fullText.section(u'\n', 0, 0)), heightForWidth(width())};
}

QSize LineLimitedLabel::minimumSizeHint() const
{
    return {0, fontMetrics().lineSpacing()};
}

void LineLimitedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    const QString text = shownText(width());
    // A resize that leaves the wrapping as it was must not ask for another layout.
    if (text != this->text()) {
        setText(text);
        updateGeometry();
    }
}
