/*
 * Reads the banner values and turns them into usable addresses on request. The received values
 * stay untouched in the record, so writing gives them back, and cleaning happens at each call of
 * the accessors.
 */
#include "core/models/response_model/auth/auth_banner_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace auth_banner_response
{

namespace
{

constexpr auto kBannerFields = std::tuple{
    field(&Banners::loginValue, "login", anyAsText),
    field(&Banners::signup, "signup", raw),
    field(&Banners::forgotPasswordValue, "forgot_password", raw),
};

constexpr auto kResponseFields = std::tuple{
    field(&AuthBanerResponse::banners, "banners", record),
};

// Starts at the last occurrence of `scheme` when that is not at the very start.
std::optional<QString> fromLastScheme(const QString &text, const QString &scheme)
{
    const qsizetype at = text.lastIndexOf(scheme);
    // Position 0 is excluded because such a text is already a plain address. With the scheme at 0
    // and again at 24, the result starts at 24.
    if (at > 0)
        return text.mid(at);
    return std::nullopt;
}

} // namespace

std::optional<QString> Banners::cleanUrl(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    const QString trimmed = value->trimmed();
    if (trimmed.isEmpty() || trimmed == u"null")
        return std::nullopt;
    if (auto secure = fromLastScheme(trimmed, QStringLiteral("https://")))
        return secure;
    if (auto plain = fromLastScheme(trimmed, QStringLiteral("http://")))
        return plain;
    return trimmed;
}

std::optional<QString> Banners::cleanUrl(JsonView value)
{
    // A Json member that was never set is null too, so it ends here as no address.
    if (value.isNull())
        return std::nullopt;
    return cleanUrl(std::optional<QString>(textForm(value)));
}

JSON_RECORD(Banners, kBannerFields)
JSON_RECORD(AuthBanerResponse, kResponseFields)

} // namespace auth_banner_response
