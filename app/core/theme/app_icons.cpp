/*
 * Draws single-colour icons from SVG path data, directly on a painter or as pixmaps and QIcons. An
 * icon becomes a small SVG document with the colour written into it, and the parsed renderer is
 * cached and reused for the same icon and colour. icon builds on pixmap, and pixmap on paint, so
 * rendering passes through one place. The cache is a plain static map without a lock, so the
 * drawing functions must be called from one thread.
 */
#include "core/theme/app_icons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace
{

// Path data on a 24 by 24 grid.
const char *pathOf(AppIcon icon)
{
    // There is no default case, so compilers that check enum switches can report a value without a
    // path. Adjacent literals are joined without a space, and some breaks fall inside a number, so
    // re-wrapping a path must not add or drop a character.
    switch (icon) {
    case AppIcon::menu:
        // Three separate bars, each 18 wide and 2 high, at y 16 to 18, 11 to 13 and 6 to 8. After
        // z the point is back at the start of the bar, so the relative m0-5 counts from 18 and
        // gives 13.
        return "M3 18h18v-2H3v2zm0-5h18v-2H3v2zm0-7v2h18V6H3z";
    case AppIcon::arrowBack:
        return "M20 11H7.83l5.59-5.59L12 4l-8 8 8 8 1.41-1.41L7.83 13H20v-2z";
    case AppIcon::close:
        return "M19 6.41L17.59 5 12 10.59 6.41 5 5 6.41 10.59 12 5 17.59 6.41 19 12 13.41 17.59 19 19 17.59 "
               "13.41 12z";
    case AppIcon::check:
        return "M9 16.17L4.83 12l-1.42 1.41L9 19 21 7l-1.41-1.41z";
    case AppIcon::checkCircle:
        // The circle of radius 10 runs anticlockwise and the tick clockwise. SVG's default fill
        // rule counts direction, so the tick becomes a hole through which the background shows;
        // reversing either one would fill it in.
        return "M12 2C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 2 12 2zm-2.71 14.29L5.7 "
               "12.7a.996.996 0 "
               "1 1 1.41-1.41L10 14.17l6.88-6.88a.996.996 0 1 1 1.41 1.41l-7.59 7.59a.996.996 0 0 1-1.41 0z";
    case AppIcon::add:
        return "M19 13h-6v6h-2v-6H5v-2h6V5h2v6h6v2z";
    case AppIcon::remove:
        // The same bar as the horizontal one of add, x 5 to 19 and y 11 to 13, so swapping the two
        // icons moves nothing.
        return "M19 13H5v-2h14v2z";
    case AppIcon::chevronLeft:
        return "M15.41 7.41L14 6l-6 6 6 6 1.41-1.41L10.83 12z";
    case AppIcon::chevronRight:
        // chevronLeft mirrored about x = 12: its tip at 8 becomes 24 - 8 = 16 and its 15.41
        // becomes 8.59. Change both together to keep the pair matched.
        return "M10 6L8.59 7.41 13.17 12l-4.58 4.59L10 18l6-6z";
    case AppIcon::arrowDropDown:
        return "M7 10l5 5 5-5z";
    case AppIcon::arrowDropUp:
        // arrowDropDown mirrored about y = 12: the base goes from 10 to 14 and the tip from 15 to
        // 9.
        return "M7 14l5-5 5 5z";
    case AppIcon::search:
        return "M15.5 14h-.79l-.28-.27C15.41 12.59 16 11.11 16 9.5 16 5.91 13.09 3 9.5 3S3 5.91 3 9.5 5.91 "
               "16 "
               "9.5 16c1.61 0 3.09-.59 4.23-1.57l.27.28v.79l5 4.99L20.49 19l-4.99-5zm-6 0C7.01 14 5 11.99 5 "
               "9.5S7.01 5 9.5 5 14 7.01 14 9.5 11.99 14 9.5 14z";
    case AppIcon::bell:
        return "M12 22c1.1 0 2-.9 2-2h-4c0 1.1.89 2 2 "
               "2zm6-6v-5c0-3.07-1.64-5.64-4.5-6.32V4c0-.83-.67-1.5-1.5-"
               "1.5s-1.5.67-1.5 1.5v.68C7.63 5.36 6 7.92 6 11v5l-2 2v1h16v-1l-2-2z";
    case AppIcon::bellOutline:
        // The last subpath, which starts along y 17 from x 16 to 8, runs the other way round from
        // the bell's outline and hollows out the body.
        return "M12 22c1.1 0 2-.9 2-2h-4c0 1.1.9 2 2 2zm6-6v-5c0-3.07-1.63-5.64-4.5-6.32V4c0-.83-.67-1.5-1.5-"
               "1.5s-1.5.67-1.5 1.5v.68C7.64 5.36 6 7.92 6 11v5l-2 2v1h16v-1l-2-2zm-2 1H8v-6c0-2.48 1.51-4.5 "
               "4-4.5s4 2.02 4 4.5v6z";
    case AppIcon::person:
        return "M12 12c2.21 0 4-1.79 4-4s-1.79-4-4-4-4 1.79-4 4 1.79 4 4 4zm0 2c-2.67 0-8 1.34-8 4v2h16v-2c0-"
               "2.66-5.33-4-8-4z";
    case AppIcon::home:
        return "M10 20v-6h4v6h5v-8h3L12 3 2 12h3v8z";
    case AppIcon::homeOutline:
        // Reaches x 2 to 22 and y 3 to 20 like home, so switching between the two forms does not
        // shift or resize the picture.
        return "M12 5.69l5 4.5V18h-2v-6H9v6H7v-7.81l5-4.5M12 3L2 12h3v8h6v-6h2v6h6v-8h3L12 3z";
    case AppIcon::pointOfSale:
        return "M17 2H7c-1.1 0-2 .9-2 2v2c0 1.1.9 2 2 2h10c1.1 0 2-.9 2-2V4c0-1.1-.9-2-2-2zm0 4H7V4h10v2zm3 "
               "16H4c-1.1 0-2-.9-2-2v-1h20v1c0 1.1-.9 2-2 2zm-1.47-11.81C18.21 9.47 17.49 9 16.7 9H7.3c-.79 "
               "0-1.51.47-1.83 1.19L2 18h20l-3.47-7.81zM10 16H8v-1.5h2V16zm0-3H8v-1.5h2V13zm3 "
               "3h-2v-1.5h2V16zm0"
               "-3h-2v-1.5h2V13zm3 3h-2v-1.5h2V16zm0-3h-2v-1.5h2V13z";
    case AppIcon::receipt:
        return "M18 17H6v-2h12v2zm0-4H6v-2h12v2zm0-4H6V7h12v2zM3 22l1.5-1.5L6 22l1.5-1.5L9 22l1.5-1.5L12 "
               "22l1.5-1.5L15 22l1.5-1.5L18 22l1.5-1.5L21 22V2l-1.5 1.5L18 2l-1.5 1.5L15 2l-1.5 1.5L12 "
               "2l-1.5 "
               "1.5L9 2 7.5 3.5 6 2 4.5 3.5 3 2v20z";
    case AppIcon::settings:
        return "M19.14 12.94c.04-.3.06-.61.06-.94 "
               "0-.32-.02-.64-.07-.94l2.03-1.58c.18-.14.23-.41.12-.61l-1.92-"
               "3.32c-.12-.22-.37-.29-.59-.22l-2.39.96c-.5-.38-1.03-.7-1.62-.94l-.36-2.54c-.04-.24-.24-.41-."
               "48-"
               ".41h-3.84c-.24 0-.43.17-.47.41l-.36 2.54c-.59.24-1.13.57-1.62.94l-2.39-.96c-.22-.08-.47 0-.59"
               ".22L2.74 8.87c-.12.21-.08.47.12.61l2.03 1.58c-.05.3-.09.63-.09.94s.02.64.07.94l-2.03 "
               "1.58c-.18"
               ".14-.23.41-.12.61l1.92 3.32c.12.22.37.29.59.22l2.39-.96c.5.38 1.03.7 1.62.94l.36 "
               "2.54c.05.24.24"
               ".41.48.41h3.84c.24 0 .44-.17.47-.41l.36-2.54c.59-.24 1.13-.56 1.62-.94l2.39.96c.22.08.47 0 "
               ".59-"
               ".22l1.92-3.32c.12-.22.07-.47-.12-.61l-2.01-1.58zM12 15.6c-1.98 0-3.6-1.62-3.6-3.6s1.62-3.6 "
               "3.6-"
               "3.6 3.6 1.62 3.6 3.6-1.62 3.6-3.6 3.6z";
    case AppIcon::cloudDone:
        return "M19.35 10.04C18.67 6.59 15.64 4 12 4 9.11 4 6.6 5.64 5.35 8.04 2.34 8.36 0 10.91 0 14c0 3.31 "
               "2.69 6 6 6h13c2.76 0 5-2.24 5-5 0-2.64-2.05-4.78-4.65-4.96zM10 17l-3.5-3.5 1.41-1.41L10 "
               "14.17 "
               "15.18 9l1.41 1.41L10 17z";
    case AppIcon::cloudOutline:
        // The first subpath is the same as in cloudDone; only the cut-out differs, an inner
        // outline here and a tick there. An edit to the cloud's shape belongs in both.
        return "M19.35 10.04C18.67 6.59 15.64 4 12 4 9.11 4 6.6 5.64 5.35 8.04 2.34 8.36 0 10.91 0 14c0 3.31 "
               "2.69 6 6 6h13c2.76 0 5-2.24 5-5 0-2.64-2.05-4.78-4.65-4.96zM19 18H6c-2.21 "
               "0-4-1.79-4-4s1.79-4 "
               "4-4h.71C7.37 7.69 9.48 6 12 6c3.04 0 5.5 2.46 5.5 5.5v.5H19c1.66 0 3 1.34 3 3s-1.34 3-3 3z";
    case AppIcon::cloudOff:
        return "M19.35 10.04C18.67 6.59 15.64 4 12 4c-1.48 0-2.85.43-4.01 1.17l1.46 1.46C10.21 6.23 11.08 6 "
               "12 "
               "6c3.04 0 5.5 2.46 5.5 5.5v.5H19c1.66 0 3 1.34 3 3 0 1.13-.64 2.11-1.56 2.62l1.45 1.45C23.16 "
               "18.16 24 16.68 24 15c0-2.64-2.05-4.78-4.65-4.96zM3 5.27l2.75 2.74C2.56 8.15 0 10.77 0 14c0 "
               "3.31 "
               "2.69 6 6 6h11.73l2 2L21 20.73 4.27 4 3 5.27zM7.73 10l8 8H6c-2.21 0-4-1.79-4-4s1.79-4 "
               "4-4h1.73z";
    case AppIcon::sync:
        // The second arrow is the first turned by 180 degrees about 12,12: the tip at 8,5 becomes
        // 16,19. A half turn therefore looks the same as the start.
        return "M12 4V1L8 5l4 4V6c3.31 0 6 2.69 6 6 0 1.01-.25 1.97-.7 2.8l1.46 1.46C19.54 15.03 20 13.57 20 "
               "12c0-4.42-3.58-8-8-8zm0 14c-3.31 0-6-2.69-6-6 0-1.01.25-1.97.7-2.8L5.24 7.74C4.46 8.97 4 "
               "10.43 4 "
               "12c0 4.42 3.58 8 8 8v3l4-4-4-4v3z";
    case AppIcon::warning:
        // A triangle with corners at 1,21 and 23,21 and 12,2. The mark is two holes between x 11
        // and 13, at y 16 to 18 and 10 to 14, drawn in the opposite direction to the triangle.
        return "M1 21h22L12 2 1 21zm12-3h-2v-2h2v2zm0-4h-2v-4h2v4z";
    case AppIcon::print:
        return "M19 8H5c-1.66 0-3 1.34-3 3v6h4v4h12v-4h4v-6c0-1.66-1.34-3-3-3zm-3 11H8v-5h8v5zm3-7c-.55 0-1-"
               ".45-1-1s.45-1 1-1 1 .45 1 1-.45 1-1 1zm-1-9H6v4h12V3z";
    case AppIcon::cart:
        return "M7 18c-1.1 0-1.99.9-1.99 2S5.9 22 7 22s2-.9 2-2-.9-2-2-2zM1 2v2h2l3.6 7.59-1.35 2.45c-.16.28-"
               ".25.61-.25.96 0 1.1.9 2 2 2h12v-2H7.42c-.14 0-.25-.11-.25-.25l.03-.12.9-1.63h7.45c.75 0 1.41-"
               ".41 1.75-1.03l3.58-6.49c.08-.14.12-.31.12-.48 0-.55-.45-1-1-1H5.21l-.94-2H1zm16 14c-1.1 "
               "0-1.99"
               ".9-1.99 2s.89 2 1.99 2 2-.9 2-2-.9-2-2-2z";
    case AppIcon::chat:
        return "M20 2H4c-1.1 0-1.99.9-1.99 2L2 22l4-4h14c1.1 0 2-.9 2-2V4c0-1.1-.9-2-2-2zM6 9h12v2H6V9zm8 "
               "5H6v-2h8v2zm4-6H6V6h12v2z";
    case AppIcon::shield:
        return "M12 1L3 5v6c0 5.55 3.84 10.74 9 12 5.16-1.26 9-6.45 9-12V5l-9-4z";
    case AppIcon::history:
        return "M13 3c-4.97 0-9 4.03-9 9H1l3.89 3.89.07.14L9 12H6c0-3.87 3.13-7 7-7s7 3.13 7 7-3.13 7-7 7c-"
               "1.93 0-3.68-.79-4.94-2.06l-1.42 1.42C8.27 19.99 10.51 21 13 21c4.97 0 9-4.03 "
               "9-9s-4.03-9-9-9zm-"
               "1 5v5l4.28 2.54.72-1.21-3.5-2.08V8H12z";
    case AppIcon::volumeUp:
        return "M3 9v6h4l5 5V4L7 9H3zm13.5 3c0-1.77-1.02-3.29-2.5-4.03v8.05c1.48-.73 2.5-2.25 2.5-4.02zM14 "
               "3.23v2.06c2.89.86 5 3.54 5 6.71s-2.11 5.85-5 6.71v2.06c4.01-.91 7-4.49 "
               "7-8.77s-2.99-7.86-7-8.77z";
    case AppIcon::volumeOff:
        return "M16.5 12c0-1.77-1.02-3.29-2.5-4.03v2.21l2.45 2.45c.03-.2.05-.41.05-.63zm2.5 0c0 .94-.2 1.82-"
               ".54 2.64l1.51 1.51C20.63 14.91 21 13.5 21 12c0-4.28-2.99-7.86-7-8.77v2.06c2.89.86 5 3.54 5 "
               "6.71zM4.27 3L3 4.27 7.73 9H3v6h4l5 5v-6.73l4.25 4.25c-.67.52-1.42.93-2.25 1.18v2.06c1.38-.31 "
               "2.63-.95 3.69-1.81L19.73 21 21 19.73l-9-9L4.27 3zM12 4L9.91 6.09 12 8.18V4z";
    case AppIcon::logout:
        return "M17 7l-1.41 1.41L18.17 11H8v2h10.17l-2.58 2.58L17 17l5-5zM4 5h8V3H4c-1.1 0-2 .9-2 2v14c0 1.1"
               ".9 2 2 2h8v-2H4V5z";
    case AppIcon::support:
        return "M12 1c-4.97 0-9 4.03-9 9v7c0 1.66 1.34 3 3 3h3v-8H5v-2c0-3.87 3.13-7 7-7s7 3.13 7 7v2h-4v8h3c"
               "1.66 0 3-1.34 3-3v-7c0-4.97-4.03-9-9-9z";
    case AppIcon::dateRange:
        return "M9 11H7v2h2v-2zm4 0h-2v2h2v-2zm4 0h-2v2h2v-2zm2-7h-1V2h-2v2H8V2H6v2H5c-1.11 0-1.99.9-1.99 "
               "2L3 "
               "20c0 1.1.89 2 2 2h14c1.1 0 2-.9 2-2V6c0-1.1-.9-2-2-2zm0 16H5V9h14v11z";
    case AppIcon::restaurantMenu:
        return "M8.1 13.34l2.83-2.83L3.91 3.5c-1.56 1.56-1.56 4.09 0 5.66l4.19 4.18zm6.78-1.81c1.53.71 3.68"
               ".21 5.27-1.38 1.91-1.91 2.28-4.65.81-6.12-1.46-1.46-4.2-1.1-6.12.81-1.59 1.59-2.09 3.74-1.38 "
               "5.27L3.7 19.87l1.41 1.41L12 14.41l6.88 6.88 1.41-1.41L13.41 13l1.47-1.47z";
    case AppIcon::loyalty:
        return "M20 6h-2.18c.11-.31.18-.65.18-1 0-1.66-1.34-3-3-3-1.05 0-1.96.54-2.5 "
               "1.35l-.5.67-.5-.68C10.96 "
               "2.54 10.05 2 9 2 7.34 2 6 3.34 6 5c0 .35.07.69.18 1H4c-1.11 0-1.99.89-1.99 2L2 19c0 1.11.89 "
               "2 2 "
               "2h16c1.11 0 2-.89 2-2V8c0-1.11-.89-2-2-2zm-5-2c.55 0 1 .45 1 1s-.45 1-1 1-1-.45-1-1 .45-1 "
               "1-1zM9 "
               "4c.55 0 1 .45 1 1s-.45 1-1 1-1-.45-1-1 .45-1 1-1zm11 15H4v-2h16v2zm0-5H4V8h5.08L7 10.83 8.62 "
               "12 "
               "11 8.76l1-1.36 1 1.36L15.38 12 17 10.83 14.92 8H20v6z";
    case AppIcon::noteAdd:
        return "M14 2H6c-1.1 0-1.99.9-1.99 2L4 20c0 1.1.89 2 2 2h12c1.1 0 2-.9 2-2V8l-6-6zm2 "
               "14h-3v3h-2v-3H8v-"
               "2h3v-3h2v3h3v2zm-3-7V3.5L18.5 9H13z";
    case AppIcon::visibilityOff:
        return "M12 7c2.76 0 5 2.24 5 5 0 .65-.13 1.26-.36 1.83l2.92 2.92c1.51-1.26 2.7-2.89 3.43-4.75-1.73-"
               "4.39-6-7.5-11-7.5-1.4 0-2.74.25-3.98.7l2.16 2.16C10.74 7.13 11.35 7 12 7zM2 4.27l2.28 2.28.46"
               ".46C3.08 8.3 1.78 10.02 1 12c1.73 4.39 6 7.5 11 7.5 1.55 0 3.03-.3 4.38-.84l.42.42L19.73 22 "
               "21 "
               "20.73 3.27 3 2 4.27zM7.53 9.8l1.55 1.55c-.05.21-.08.43-.08.65 0 1.66 1.34 3 3 3 .22 0 .44-.03"
               ".65-.08l1.55 1.55c-.67.33-1.41.53-2.2.53-2.76 0-5-2.24-5-5 "
               "0-.79.2-1.53.53-2.2zm4.31-.78l3.15 "
               "3.15.02-.16c0-1.66-1.34-3-3-3l-.17.01z";
    case AppIcon::errorCircle:
        return "M12 2C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 2 12 2zm1 "
               "15h-2v-2h2v2zm0-4h-2V7h2v"
               "6z";
    case AppIcon::cancel:
        return "M12 2C6.47 2 2 6.47 2 12s4.47 10 10 10 10-4.47 10-10S17.53 2 12 2zm5 13.59L15.59 17 12 13.41 "
               "8.41 17 7 15.59 10.59 12 7 8.41 8.41 7 12 10.59 15.59 7 17 8.41 13.41 12 17 15.59z";
    }
    // Reached by a value that matches no case, so the function still returns a string.
    return "";
}

// The cache owns the renderers and keeps them until the program ends, so callers must not delete
// one. It grows by one entry for each new pair of icon and colour.
QSvgRenderer *rendererFor(AppIcon icon, const QColor &colour)
{
    static QHash<QString, QSvgRenderer *> cache;
    // HexArgb puts the alpha into the key, so a translucent icon does not pick up the opaque
    // renderer. Icon number 3 in opaque red gives "3#ffff0000"; the # separates the number from
    // the colour.
    const QString key = QString::number(int(icon)) + colour.name(QColor::HexArgb);
    if (auto *r = cache.value(key))
        return r;
    // The fill is given without alpha and the opacity beside it, as a number from 0 to 1: an alpha
    // of 128 becomes about 0.502. The viewBox must match the grid the paths are drawn on, or icons
    // would be cropped or shrunk.
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
                                       "<path fill=\"%1\" fill-opacity=\"%2\" d=\"%3\"/></svg>")
                            .arg(colour.name(QColor::HexRgb))
                            .arg(colour.alphaF())
                            .arg(QLatin1String(pathOf(icon)));
    auto *r = new QSvgRenderer(svg.toUtf8());
    cache.insert(key, r);
    return r;
}

} // namespace

namespace AppIcons
{

// The 24-unit grid is stretched over rect, so a 48 by 48 rect draws each unit 2 wide. Antialiasing
// is left to the caller's painter settings.
void paint(QPainter &painter, AppIcon icon, const QRectF &rect, const QColor &colour)
{
    rendererFor(icon, colour)->render(&painter, rect);
}

QPixmap pixmap(AppIcon icon, const QColor &colour, int size, qreal devicePixelRatio)
{
    // size counts logical pixels: 24 at a ratio of 2 allocates 48 by 48, while the drawing below
    // still uses 0 to 24.
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    // Set before the painter opens, which takes its scale from the pixmap.
    pm.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap holds undefined content, so without this the background would not be
    // transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, icon, QRectF(0, 0, size, size), colour);
    return pm;
}

QIcon icon(AppIcon icon, const QColor &colour)
{
    QIcon result;
    // QIcon picks from these and scales down but not up, so a request above 48 gets the 48 pixel
    // one.
    for (int size : {16, 24, 32, 48})
        result.addPixmap(pixmap(icon, colour, size));
    return result;
}

} // namespace AppIcons
