#include "features/admin/review/view/note_icon.h"

#include "gui/kit/icon_view.h"
#include "gui/theme/spacing.h"

#include <QEvent>
#include <QLabel>

namespace
{

constexpr int kIconSize = 16;

// Keeps the icon beside the note's first line; a layout on the label would end its height-for-width
// wrapping, so the icon is placed by hand whenever the note's box changes.
class NoteIconPlacer : public QObject
{
public:
    NoteIconPlacer(QLabel *note, IconView *icon) : QObject(note), _note(note), _icon(icon) { place(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _note && (event->type() == QEvent::Resize || event->type() == QEvent::StyleChange ||
                                 event->type() == QEvent::Polish))
            place();
        return false;
    }

private:
    void place()
    {
        const QRect box = _note->contentsRect();
        const int lineHeight = _note->fontMetrics().height();
        _icon->setGeometry(box.left(), box.top() + (lineHeight - kIconSize) / 2, kIconSize, kIconSize);
    }

    QLabel *_note;
    IconView *_icon;
};

} // namespace

namespace NoteIcon
{

void attach(QLabel *note, AppIcon icon, const QColor &colour)
{
    auto *view = new IconView(icon, colour, kIconSize, note);
    view->setObjectName(note->objectName() + QStringLiteral("Icon"));
    note->setIndent(kIconSize + Spacing::s2);
    note->installEventFilter(new NoteIconPlacer(note, view));
}

} // namespace NoteIcon
