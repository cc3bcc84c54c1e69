#pragma once
// The interface's icons: glyphs of the Material Icons font, drawn in any colour and size.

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
    edit,
    deleteBin,
    qrCode,
    download,
    copy,
    palette,
    moreVertical,
    creditCard,
    payments,
    rupee,
    phone,
    email,
    restaurant,
    help,
    camera,
    medal,
    supportAgent,
    quiz,
    arrowForward,
    upload,
    locationPin,
    myLocation,
    smartphone,
    store,
    tableRestaurant,
    shoppingBag,
    star,
    starOutline,
    bellOff,
    openInNew,
    radioChecked,
    radioUnchecked,
    ticket,
    addCircle,
    wallet,
    volunteerActivism,
    info,
    refresh,
    group,
    menuBook,
    trackChanges,
    removeCircle,
};

// The last entry of `AppIcon`: every value from the first up to it is an icon.
inline constexpr AppIcon lastAppIcon = AppIcon::removeCircle;

namespace AppIcons
{
// Draws the glyph as large as fits in `rect`, centred.
void paint(QPainter &painter, AppIcon icon, const QRectF &rect, const QColor &colour);
QPixmap pixmap(AppIcon icon, const QColor &colour, int size, qreal devicePixelRatio = 1.0);
QIcon icon(AppIcon icon, const QColor &colour);
} // namespace AppIcons
