/*
 * Shows a name cut to two lines or in full, flipping on a mouse release. Clicks and resizes both
 * end in refresh, which works from the full _name, so cutting the text loses nothing. The
 * accessible name stays the full text in either state.
 */
#include "features/admin/menu/widgets/expandable_name_text.h"

#include "core/utils/string_extensions.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QTextLayout>

namespace
{

// The text cut to `lines` lines of `width`, the last one ending in an ellipsis when anything is left out.
QString elidedToLines(const QString &text, const QFont &font, int width, int lines)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QString shown;
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength());
        // Only the last allowed line can need the ellipsis, and only when text remains after it.
        // It is then given all the remaining text, so that elidedText has something to cut.
        const bool last = i == lines - 1 && line.textStart() + line.textLength() < text.size();
        shown +=
            last ? QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width) : part;
    }
    layout.endLayout();
    return shown;
}

} // namespace

ExpandableNameText::ExpandableNameText(const QString &name, QWidget *parent)
    : QLabel(parent), _name(StringExtensions::toTitleCase(name))
{
    setObjectName(QStringLiteral("menuItemName"));
    setAccessibleName(_name);
    QFont bold = font();
    bold.setPointSize(13);
    bold.setBold(true);
    setFont(bold);
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    refresh();
}

void ExpandableNameText::mouseReleaseEvent(QMouseEvent *event)
{
    _expanded = !_expanded;
    refresh();
    event->accept();
}

void ExpandableNameText::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void ExpandableNameText::refresh()
{
    const QString shown = _expanded || width() <= 0 ? _name : elidedToLines(_name, font(), width(), 2);
    // Skips setText when nothing changed, as it would ask for a new layout from within a resize.
    if (text() != shown)
        setText(shown);
}
