#include "gui/theme/app_icons.h"

#include "gui/theme/app_icon_glyphs.h"
#include "gui/theme/icon_font.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace
{

// The glyph of each icon in the Material Icons font; the comment is the icon's Material name.
char16_t codepointOf(AppIcon icon)
{
    switch (icon) {
    // clang-format off
    case AppIcon::menu:           return 0xe5d2; // menu
    case AppIcon::arrowBack:      return 0xe5c4; // arrow_back
    case AppIcon::close:          return 0xe5cd; // close
    case AppIcon::check:          return 0xe5ca; // check
    case AppIcon::checkCircle:    return 0xe86c; // check_circle
    case AppIcon::add:            return 0xe145; // add
    case AppIcon::remove:         return 0xe15b; // remove
    case AppIcon::chevronLeft:    return 0xe5cb; // chevron_left
    case AppIcon::chevronRight:   return 0xe5cc; // chevron_right
    case AppIcon::arrowDropDown:  return 0xe5c5; // arrow_drop_down
    case AppIcon::arrowDropUp:    return 0xe5c7; // arrow_drop_up
    case AppIcon::search:         return 0xe8b6; // search
    case AppIcon::bell:           return 0xe7f4; // notifications
    case AppIcon::bellOutline:    return 0xe7f5; // notifications_none
    case AppIcon::person:         return 0xe7fd; // person
    case AppIcon::home:           return 0xe88a; // home
    case AppIcon::homeOutline:    return 0xe88a; // home
    case AppIcon::pointOfSale:    return 0xf17e; // point_of_sale
    case AppIcon::receipt:        return 0xe8b0; // receipt
    case AppIcon::settings:       return 0xe8b8; // settings
    case AppIcon::translate:      return 0xe8e2; // translate
    case AppIcon::cloudDone:      return 0xe2bf; // cloud_done
    case AppIcon::cloudOutline:   return 0xe2c2; // cloud_queue
    case AppIcon::cloudOff:       return 0xe2c1; // cloud_off
    case AppIcon::sync:           return 0xe627; // sync
    case AppIcon::warning:        return 0xe002; // warning
    case AppIcon::print:          return 0xe8ad; // print
    case AppIcon::cart:           return 0xe8cc; // shopping_cart
    case AppIcon::chat:           return 0xe0b7; // chat
    case AppIcon::shield:         return 0xe9e0; // shield
    case AppIcon::history:        return 0xe889; // history
    case AppIcon::volumeUp:       return 0xe050; // volume_up
    case AppIcon::volumeOff:      return 0xe04f; // volume_off
    case AppIcon::logout:         return 0xe9ba; // logout
    case AppIcon::support:        return 0xe310; // headset
    case AppIcon::dateRange:      return 0xe916; // date_range
    case AppIcon::restaurantMenu: return 0xe561; // restaurant_menu
    case AppIcon::loyalty:        return 0xe8f6; // card_giftcard
    case AppIcon::noteAdd:        return 0xe89c; // note_add
    case AppIcon::visibility:     return 0xe8f4; // visibility
    case AppIcon::visibilityOff:  return 0xe8f5; // visibility_off
    case AppIcon::errorCircle:    return 0xe000; // error
    case AppIcon::cancel:         return 0xe5c9; // cancel
    case AppIcon::share:          return 0xe80d; // share
    case AppIcon::doneAll:        return 0xe877; // done_all
    case AppIcon::schedule:       return 0xe8b5; // schedule
    case AppIcon::lock:           return 0xe897; // lock
    case AppIcon::edit:           return 0xe3c9; // edit
    case AppIcon::deleteBin:      return 0xe872; // delete
    case AppIcon::qrCode:         return 0xef6b; // qr_code
    case AppIcon::download:       return 0xf090; // download
    case AppIcon::copy:           return 0xe14d; // content_copy
    case AppIcon::palette:        return 0xe40a; // palette
    case AppIcon::moreVertical:   return 0xe5d4; // more_vert
    case AppIcon::creditCard:     return 0xe870; // credit_card
    case AppIcon::payments:       return 0xef63; // payments
    case AppIcon::rupee:          return 0xeaf7; // currency_rupee
    case AppIcon::phone:          return 0xe0cd; // phone
    case AppIcon::email:          return 0xe0be; // email
    case AppIcon::restaurant:     return 0xe56c; // restaurant
    case AppIcon::help:           return 0xe887; // help
    case AppIcon::camera:         return 0xe412; // photo_camera
    case AppIcon::medal:          return 0xea3f; // military_tech
    case AppIcon::supportAgent:   return 0xf0e2; // support_agent
    case AppIcon::quiz:           return 0xf04c; // quiz
    case AppIcon::arrowForward:   return 0xe5c8; // arrow_forward
    case AppIcon::upload:         return 0xe2c6; // file_upload
    case AppIcon::locationPin:    return 0xe0c8; // location_on
    case AppIcon::myLocation:     return 0xe55c; // my_location
    case AppIcon::smartphone:     return 0xe32c; // smartphone
    case AppIcon::store:          return 0xe8d1; // store
    case AppIcon::tableRestaurant: return 0xeac6; // table_restaurant
    case AppIcon::shoppingBag:    return 0xf1cc; // shopping_bag
    case AppIcon::star:           return 0xe838; // star
    case AppIcon::starOutline:    return 0xe83a; // star_border
    case AppIcon::bellOff:        return 0xe7f6; // notifications_off
    case AppIcon::bluetooth:      return 0xe1a7; // bluetooth
    case AppIcon::usb:            return 0xe1e0; // usb
    case AppIcon::wifi:           return 0xe63e; // wifi
    case AppIcon::engineering:    return 0xea3d; // engineering
    case AppIcon::downloadDone:   return 0xf091; // download_done
    case AppIcon::systemUpdate:   return 0xe62a; // system_update
    case AppIcon::people:         return 0xe7fb; // people
    case AppIcon::widgets:        return 0xe1bd; // widgets
    case AppIcon::openInNew:      return 0xe89e; // open_in_new
    case AppIcon::radioChecked:   return 0xe837; // radio_button_checked
    case AppIcon::radioUnchecked: return 0xe836; // radio_button_unchecked
    case AppIcon::ticket:         return 0xe638; // confirmation_number
    case AppIcon::addCircle:      return 0xe147; // add_circle
    case AppIcon::wallet:         return 0xe850; // account_balance_wallet
    case AppIcon::volunteerActivism: return 0xea70; // volunteer_activism
    case AppIcon::personAdd:      return 0xe7fe; // person_add
    case AppIcon::badge:          return 0xea67; // badge
    case AppIcon::qrCodeScanner:  return 0xf206; // qr_code_scanner
    case AppIcon::info:           return 0xe88e; // info
    case AppIcon::refresh:        return 0xe5d5; // refresh
    case AppIcon::menuBook:       return 0xea19; // menu_book
    case AppIcon::trackChanges:   return 0xe8e1; // track_changes
    case AppIcon::removeCircle:   return 0xe15c; // remove_circle
    case AppIcon::tune:           return 0xe429; // tune
    case AppIcon::timer:          return 0xe425; // timer
    case AppIcon::sunny:          return 0xe430; // wb_sunny
    case AppIcon::moon:           return 0xe3a8; // brightness_3
    case AppIcon::trendingUp:     return 0xe8e5; // trending_up
    case AppIcon::trendingDown:   return 0xe8e3; // trending_down
        // clang-format on
    }
    return 0;
}

// The glyph's outline on the font's design square, its top left corner at the origin.
const QPainterPath &outlineOf(AppIcon icon)
{
    static QHash<AppIcon, QPainterPath> outlines;
    auto found = outlines.find(icon);
    if (found != outlines.end())
        return *found;
    const QRawFont &font = IconFont::rawFont();
    const QChar character(codepointOf(icon));
    QPainterPath outline;
    if (font.supportsCharacter(character)) {
        const auto glyphs = font.glyphIndexesForString(QString(character));
        outline = font.pathForGlyph(glyphs.value(0)).translated(0, font.ascent());
    }
    return *outlines.insert(icon, outline);
}

} // namespace

namespace AppIcons
{

void paint(QPainter &painter, AppIcon icon, const QRectF &rect, const QColor &colour)
{
    const qreal side = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center() - QPointF(side, side) / 2);
    painter.scale(side / IconFont::designSize, side / IconFont::designSize);
    painter.fillPath(outlineOf(icon), colour);
    painter.restore();
}

QPixmap pixmap(AppIcon icon, const QColor &colour, int size, qreal devicePixelRatio)
{
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(p, icon, QRectF(0, 0, size, size), colour);
    return pm;
}

// The glyph of every icon made here, by the icon's cache key (which its copies share).
static QHash<qint64, AppIcon> &glyphsMade()
{
    static QHash<qint64, AppIcon> glyphs;
    return glyphs;
}

QIcon icon(AppIcon icon, const QColor &colour)
{
    QIcon result;
    for (int size : {16, 24, 32, 48})
        result.addPixmap(pixmap(icon, colour, size));
    glyphsMade().insert(result.cacheKey(), icon);
    return result;
}

std::optional<AppIcon> glyphOf(const QIcon &icon)
{
    const auto found = glyphsMade().constFind(icon.cacheKey());
    return found == glyphsMade().cend() ? std::nullopt : std::optional<AppIcon>(*found);
}

} // namespace AppIcons
