#include "features/admin/review/view/note_icon.h"

#include "gui/kit/icon_view.h"
#include "gui/theme/spacing.h"

#include <QHBoxLayout>
#include <QLabel>

namespace NoteIcon
{

void attach(QLabel *note, AppIcon icon, const QColor &colour)
{
    constexpr int iconSize = 16;
    auto *view = new IconView(icon, colour, iconSize, note);
    view->setObjectName(note->objectName() + QStringLiteral("Icon"));
    note->setIndent(iconSize + Spacing::s2);
    auto *layout = new QHBoxLayout(note);
    layout->setContentsMargins(Spacing::s2, Spacing::s2, 0, 0);
    layout->addWidget(view, 0, Qt::AlignLeft | Qt::AlignTop);
}

} // namespace NoteIcon
