#include "features/admin/settings/controller/settings_input_rules.h"

#include "core/utils/number_text.h"

#include <QRegularExpression>
#include <cmath>

namespace SettingsInputRules
{

// Accepts "5." and ".5" but not a lone point. It does not trim, so callers do that first.
bool isDecimalNumber(const QString &text)
{
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)")));
    return decimal.match(text).hasMatch();
}

std::optional<QString> profileFormProblem(const ProfileForm &form)
{
    const struct {
        const QString &text;
        const char *message;
    } required[] = {
        {form.username, "Please enter your name"},
        {form.email, "Please enter email"},
        {form.mobile, "Please enter mobile number"},
        {form.restaurantName, "Please enter restaurant name"},
        {form.address, "Please enter restaurant address"},
        {form.phone, "Please enter restaurant phone"},
    };
    // The order of the table decides which message is shown, as only the first problem is
    // reported. Blank text counts as missing.
    for (const auto &field : required)
        if (field.text.trimmed().isEmpty())
            return QString::fromLatin1(field.message);
    const QString latitude = form.latitude.trimmed();
    if (!latitude.isEmpty() && !isDecimalNumber(latitude))
        return QStringLiteral("Please enter a valid latitude");
    const QString longitude = form.longitude.trimmed();
    if (!longitude.isEmpty() && !isDecimalNumber(longitude))
        return QStringLiteral("Please enter a valid longitude");
    return std::nullopt;
}

QString filterGstInput(const QString &text)
{
    QString kept;
    // Plain ASCII ranges keep out accented and other letters. The cut to 15 comes after the
    // filter, so dropped characters do not count: "27 ab-c1" gives "27ABC1".
    for (const QChar c : text)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            kept.append(c);
    return kept.toUpper().left(15);
}

// Tests the shape alone. The name needs at least two characters, so "a@bank" fails, and the handle
// takes no underscore.
bool isValidUpiId(const QString &upiId)
{
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([A-Za-z0-9._-]{2,256}@[A-Za-z0-9.-]{2,64})")));
    return shape.match(upiId).hasMatch();
}

QString chargeValueText(const std::optional<JsonNumber> &value)
{
    if (!value)
        return {};
    if (value->isInteger())
        return QString::number(value->toInt());
    return NumberText::plain(value->toDouble());
}

std::optional<JsonNumber> parseChargeValue(const QString &text, const QString &chargeType)
{
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([+-]?\d+)")));
    static const QRegularExpression hex(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(0[xX][0-9A-Fa-f]+)")));
    const QString trimmed = text.trimmed();
    std::optional<JsonNumber> parsed;
    bool ok = false;
    const bool isHex = hex.match(trimmed).hasMatch();
    // Whole numbers are settled in this branch: "0x1F" gives 31, and digits too long for 64 bits
    // give none instead of being rounded to a decimal.
    if (isHex || digits.match(trimmed).hasMatch()) {
        const qlonglong whole = isHex ? trimmed.mid(2).toLongLong(&ok, 16) : trimmed.toLongLong(&ok, 10);
        if (ok && whole >= 0)
            parsed = JsonNumber(static_cast<std::int64_t>(whole));
    } else if (isDecimalNumber(trimmed)) {
        const double decimal = trimmed.toDouble(&ok);
        if (ok && std::isfinite(decimal) && decimal >= 0)
            parsed = JsonNumber(decimal);
    }
    // The limit depends on the type: "150" is refused as a percentage but kept as an amount.
    if (parsed && chargeType == QStringLiteral("percentage") && parsed->toDouble() > 100)
        return std::nullopt;
    return parsed;
}

} // namespace SettingsInputRules
