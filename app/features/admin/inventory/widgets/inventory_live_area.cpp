/*
 * Keeps built content in step with the controller, but replaces it only when it would look
 * different. Both controller signals go to scheduleRebuild, which folds the signals of one turn
 * into a single delayed rebuild. That runs the builder, turns the result into a text and compares
 * it with the text kept from the last replacement. Whatever should trigger a replacement must
 * therefore show up in appearanceOf.
 */
#include "features/admin/inventory/widgets/inventory_live_area.h"

#include "features/admin/inventory/controller/inventory_controller.h"

#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/widget_retiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace
{

// What a built content shows: per widget, in creation order, its kind, name, text, state and style, and the
// actions of its menus.
QString appearanceOf(const QWidget *content)
{
    QString out;
    // findChildren returns descendants only, so the content itself is put in front.
    QList<const QWidget *> widgets{content};
    for (const QWidget *w : content->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        out += QLatin1String(w->metaObject()->className()) + u'|' + w->objectName() + u'|' + w->styleSheet() +
               u'|' + w->accessibleName() + u'|' + QString::number(w->isHidden()) + u'|' +
               QString::number(w->isEnabled());
        // Only the presence of a pixmap counts. Cache keys differ between separately made pixmaps,
        // so comparing them would make equal builds look different.
        if (const auto *label = qobject_cast<const QLabel *>(w))
            out += u'|' + label->text() + u'|' + QString::number(label->pixmap().cacheKey() != 0);
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            out += u'|' + button->text() + u'|' + QString::number(button->isChecked());
        for (const QAction *action : w->actions())
            out += u'|' + action->text() + u'|' + QString::number(action->isChecked());
        if (const auto *menu = qobject_cast<const QMenu *>(w))
            for (const QAction *action : menu->actions())
                out += u'|' + action->text() + u'|' + QString::number(action->isChecked());
        for (const QByteArray &name : w->dynamicPropertyNames())
            out += u'|' + QString::fromLatin1(name) + u'=' + w->property(name).toString();
        out += u'\n';
    }
    return out;
}

// The content may be the scroll area itself or contain one; without either there is no bar and no
// position to keep.
QScrollBar *verticalBarOf(QWidget *content)
{
    auto *scroll = qobject_cast<QScrollArea *>(content);
    if (!scroll)
        scroll = content->findChild<QScrollArea *>();
    return scroll ? scroll->verticalScrollBar() : nullptr;
}

// Puts the bar at `value` once its range allows it (the new content is laid out after this turn).
void keepScrolledTo(QScrollBar *bar, int value)
{
    if (!bar || value <= 0)
        return;
    // QScrollBar clamps the value to its current range, so before layout it may not stick; the
    // check below detects that.
    bar->setValue(value);
    if (bar->value() == value)
        return;
    // The handler has to cut its own connection, which exists only once connect returns, so both
    // share it through a pointer.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, value, connection](int, int max) {
            // For a value of 300, a maximum of 120 scrolls to 120 and keeps waiting; a later
            // maximum of 500 scrolls to 300 and ends the connection.
            bar->setValue(std::min(value, max));
            if (max >= value)
                QObject::disconnect(*connection);
        });
}

} // namespace

InventoryLiveArea::InventoryLiveArea(InventoryController &controller, Builder builder, QWidget *parent)
    : QWidget(parent), _builder(std::move(builder))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(&controller, &InventoryController::stateChanged, this, &InventoryLiveArea::scheduleRebuild);
    connect(&controller, &InventoryController::dataChanged, this, &InventoryLiveArea::scheduleRebuild);
    rebuild();
}

void InventoryLiveArea::scheduleRebuild()
{
    if (_scheduled)
        return;
    _scheduled = true;
    // A direct rebuild in the meantime clears the flag, and the timer then does nothing. With this
    // as context, the call is dropped if the area is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (_scheduled)
            rebuild();
    });
}

void InventoryLiveArea::rebuild()
{
    _scheduled = false;
    // The builder must return a widget, never null, as appearanceOf reads it straight away.
    QWidget *built = _builder();
    const QString shown = appearanceOf(built);
    if (_content && shown == _shown) {
        delete built; // never shown: the content on screen stays, with its open menus and scroll position
        return;
    }
    // The position has to be read before the old content is retired.
    int scrolled = 0;
    if (_content) {
        if (QScrollBar *bar = verticalBarOf(_content))
            scrolled = bar->value();
        retireLater(_content);
    }
    _content = built;
    _shown = shown;
    layout()->addWidget(_content);
    keepScrolledTo(verticalBarOf(_content), scrolled);
}
