#include "features/admin/settings/controller/admin_profile_controller.h"

#include "services/storage_service/storage_service.h"

namespace
{

const QString kThemeIndexKey = QStringLiteral("selectedQrThemeIndex");
const QString kStartKey = QStringLiteral("customQrColor");
const QString kEndKey = QStringLiteral("customQrColorEnd");

std::optional<QColor> storedColour(const Json &value)
{
    if (!value.is_number_integer())
        return std::nullopt;
    return QColor::fromRgba(static_cast<QRgb>(value.get<std::int64_t>()));
}

} // namespace

AdminProfileController::AdminProfileController(QObject *parent) : QObject(parent) {}

void AdminProfileController::onInit()
{
    StorageService storage;
    const Json index = storage.read(kThemeIndexKey);
    if (index.is_number_integer()) {
        const int value = index.get<int>();
        if (value == kCustomQrTheme || (value >= 0 && value < qrThemePalettes().size()))
            qrThemeIndex = value;
    }
    if (const auto start = storedColour(storage.read(kStartKey))) {
        qrStartColor = *start;
        QColor fallbackEnd = *start;
        fallbackEnd.setAlphaF(0.8f);
        qrEndColor = storedColour(storage.read(kEndKey)).value_or(fallbackEnd);
    }
}

const QList<QList<QColor>> &AdminProfileController::qrThemePalettes()
{
    static const QList<QList<QColor>> palettes = {
        {QColor::fromRgba(0xFF1B237D), QColor::fromRgba(0xFF4A4E91), QColor::fromRgba(0xFF9EA1D4)},
        {QColor::fromRgba(0xFFC0392B), QColor::fromRgba(0xFFE74C3C), QColor::fromRgba(0xFFF1C40F)},
        {QColor::fromRgba(0xFF117A65), QColor::fromRgba(0xFF1ABC9C), QColor::fromRgba(0xFFA3E4D7)},
        {QColor::fromRgba(0xFF2C3E50), QColor::fromRgba(0xFF4D5656), QColor::fromRgba(0xFF95A5A6)},
        {QColor::fromRgba(0xFF880E4F), QColor::fromRgba(0xFFE91E63), QColor::fromRgba(0xFFF48FB1)},
    };
    return palettes;
}

void AdminProfileController::setCustomQrColor(const QColor &start, const QColor &end)
{
    qrStartColor = start;
    qrEndColor = end;
    qrThemeIndex = kCustomQrTheme;
    StorageService storage;
    storage.write(kThemeIndexKey, kCustomQrTheme);
    storage.write(kStartKey, static_cast<std::int64_t>(start.rgba()));
    storage.write(kEndKey, static_cast<std::int64_t>(end.rgba()));
}

QList<QColor> AdminProfileController::qrGradient() const
{
    const int index = qrThemeIndex.value();
    if (index == kCustomQrTheme)
        return {qrStartColor.value(), qrEndColor.value()};
    return qrThemePalettes().value(index, qrThemePalettes().first());
}
