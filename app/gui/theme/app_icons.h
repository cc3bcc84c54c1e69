#pragma once
// The interface's icon glyphs, drawn from vector paths in any colour and size.

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

enum class AppIcon {
    menu,
    arrowBack,
    close,
    check,
    checkCircle,
    add,
    remove,
    chevronLeft,
    chevronRight,
    arrowDropDown,
    arrowDropUp,
    search,
    bell,
    bellOutline,
    person,
    home,
    homeOutline,
    pointOfSale,
    receipt,
    settings,
    cloudDone,
    cloudOutline,
    cloudOff,
    sync,
    warning,
    print,
    cart,
    chat,
    shield,
    history,
    volumeUp,
    volumeOff,
    logout,
    support,
    dateRange,
    restaurantMenu,
    loyalty,
    noteAdd,
    visibility,
    visibilityOff,
    errorCircle,
    cancel,
    share,
    doneAll,
    schedule,
    lock,
};

namespace AppIcons
{
void paint(QPainter &painter, AppIcon icon, const QRectF &rect, const QColor &colour);
QPixmap pixmap(AppIcon icon, const QColor &colour, int size, qreal devicePixelRatio = 1.0);
QIcon icon(AppIcon icon, const QColor &colour);
} // namespace AppIcons
