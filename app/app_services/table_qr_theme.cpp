/*
 * Holds the chosen theme as bindable properties and keeps it in storage as integers. The
 * constructor restores it, setPreset() and setCustom() change properties and store together, and
 * colors() turns the current choice into a gradient list. A value changed through the bindables is
 * not stored.
 */
#include "app_services/table_qr_theme.h"

#include "platform/get.h"
#include "services/storage_service/storage_service.h"

#include <algorithm>
#include <optional>

namespace
{

const QString themeIndexKey = QStringLiteral("selectedQrThemeIndex");
const QString startColorKey = QStringLiteral("customQrColor");
const QString endColorKey = QStringLiteral("customQrColorEnd");

std::optional<qint64> storedInteger(const QString &key)
{
    const Json value = StorageService().read(key);
    if (!value.is_number_integer())
        return std::nullopt;
    return value.get<qint64>();
}

// The cast keeps the low 32 bits, read as AARRGGBB: 0xCC016179 gives alpha 0xCC and red 0x01.
QColor colorOf(qint64 argb)
{
    return QColor::fromRgba(static_cast<QRgb>(argb));
}

} // namespace

TableQrTheme::TableQrTheme(QObject *parent) : QObject(parent)
{
    const auto start = storedInteger(startColorKey);
    const auto end = storedInteger(endColorKey);
    if (start)
        _startColor = colorOf(*start);
    if (end) {
        // With only a start colour stored, the end is the same colour at alpha 0xCC, 204 of 255 or
        // 80%.
        _endColor = colorOf(*end);
    } else if (start) {
        QColor faded = colorOf(*start);
        faded.setAlpha(0xCC);
        _endColor = faded;
    }
    const auto index = storedInteger(themeIndexKey);
    if (index && (*index == customIndex || (*index >= 0 && *index < int(palettes().size()))))
        _index = int(*index);
}

TableQrTheme &TableQrTheme::current()
{
    return *Get::findOrPut<TableQrTheme>([] { return new TableQrTheme; }, true);
}

const std::array<TableQrTheme::Palette, 5> &TableQrTheme::palettes()
{
    static const std::array<Palette, 5> presets{{
        {colorOf(0xFF1B237D), colorOf(0xFF4A4E91), colorOf(0xFF9EA1D4)},
        {colorOf(0xFFC0392B), colorOf(0xFFE74C3C), colorOf(0xFFF1C40F)},
        {colorOf(0xFF117A65), colorOf(0xFF1ABC9C), colorOf(0xFFA3E4D7)},
        {colorOf(0xFF2C3E50), colorOf(0xFF4D5656), colorOf(0xFF95A5A6)},
        {colorOf(0xFF880E4F), colorOf(0xFFE91E63), colorOf(0xFFF48FB1)},
    }};
    return presets;
}

QList<QColor> TableQrTheme::colors() const
{
    if (_index == customIndex)
        return {_startColor.value(), _endColor.value()};
    // The bindable accepts any number, and at() throws out of range; the clamp turns 7 into 4, the
    // last palette.
    const Palette &palette = palettes().at(std::clamp(_index.value(), 0, int(palettes().size()) - 1));
    return {palette.begin(), palette.end()};
}

void TableQrTheme::setPreset(int index)
{
    if (index < 0 || index >= int(palettes().size()))
        return;
    _index = index;
    StorageService().write(themeIndexKey, index);
}

void TableQrTheme::setCustom(const QColor &start, const QColor &end)
{
    _startColor = start;
    _endColor = end;
    // The index changes last, so whoever reacts to indexChanged already reads the new colours.
    _index = customIndex;
    StorageService store;
    store.write(themeIndexKey, customIndex);
    // Widened because an opaque colour such as 0xFF016179 does not fit a signed 32-bit integer.
    store.write(startColorKey, qint64(start.rgba()));
    store.write(endColorKey, qint64(end.rgba()));
}
