/*
 * Reads and writes the review settings and counters, each inside the same envelope. The tables
 * drive both directions, and a custom rule handles the star counts, whose JSON keys are themselves
 * data. The envelope is a template defined here, so it exists just for the two data types
 * instantiated at the end.
 */
#include "core/models/response_model/google_review/google_review_response.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace google_review_response
{

namespace
{

// Star counts to numbers of guests. Entries whose key is no whole number are skipped; a value that is
// not a number fails; anything but an object gives an empty map.
struct StarDistribution {
    void read(JsonView value, QMap<int, int> &out) const
    {
        // Clearing first means old entries never survive, even when the value is no object.
        out.clear();
        if (!value.isObject())
            return;
        value.forEachMember([&out](std::string_view key, JsonView count) {
            const auto stars = readLenientInteger(Json(key));
            // The range test comes before the cast below, so a key too large for int is skipped
            // instead of being cut to another star count.
            if (!stars || !std::in_range<int>(*stars))
                return;
            // A null count keeps this zero, so the star count is still listed, with no guests.
            int guests = 0;
            if (!count.isNull()) {
                try {
                    wholeNumber.read(count, guests);
                } catch (JsonReadError &error) {
                    // Adds the star key to the error's path so the message can point at the
                    // failing entry; the bare throw passes on the same, now extended, error.
                    error.prependPath(key);
                    throw;
                }
            }
            // Should two keys read as the same number, the one visited later replaces the earlier
            // count.
            out.insert(static_cast<int>(*stars), guests);
        });
    }
    Json write(const QMap<int, int> &values) const
    {
        // Starting from an explicit object makes an empty map come out as {} and not null. A map
        // of 5 to 12 gives {"5": 12}.
        Json object(Json::value_t::object);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            object[std::to_string(it.key())] = it.value();
        return object;
    }
};

constexpr StarDistribution starDistribution{};

constexpr auto kSettingsFields = std::tuple{
    field(&GoogleReviewSettings::isEnabled, "isEnabled", boolean),
    field(&GoogleReviewSettings::placeId, "placeId", text),
    field(&GoogleReviewSettings::reviewUrl, "reviewUrl", text),
    field(&GoogleReviewSettings::updatedAt, "updatedAt", lenientDate),
    field(&GoogleReviewSettings::googleReviewUrl, "googleReviewUrl", text),
    field(&GoogleReviewSettings::reviewPageUrl, "reviewPageUrl", text),
};

constexpr auto kStatsFields = std::tuple{
    field(&GoogleReviewStats::scans, "scans", wholeNumber),
    field(&GoogleReviewStats::starsSelected, "starsSelected", wholeNumber),
    field(&GoogleReviewStats::copied, "copied", wholeNumber),
    field(&GoogleReviewStats::redirected, "redirected", wholeNumber),
    field(&GoogleReviewStats::starDistribution, "starDistribution", starDistribution),
};

// A variable template, because the member pointers differ for each Data type.
template <class Data>
constexpr auto kEnvelopeFields = std::tuple{
    field(&GoogleReviewResponse<Data>::success, "success", boolean),
    field(&GoogleReviewResponse<Data>::message, "message", text),
    field(&GoogleReviewResponse<Data>::data, "data", record),
};

} // namespace

JSON_RECORD(GoogleReviewSettings, kSettingsFields)
JSON_RECORD(GoogleReviewStats, kStatsFields)

template <class Data> GoogleReviewResponse<Data> GoogleReviewResponse<Data>::fromJson(JsonView json)
{
    return readRecord<GoogleReviewResponse>(json, kEnvelopeFields<Data>);
}

template <class Data> Json GoogleReviewResponse<Data>::toJson() const
{
    return writeRecord(*this, kEnvelopeFields<Data>);
}

template struct GoogleReviewResponse<GoogleReviewSettings>;
template struct GoogleReviewResponse<GoogleReviewStats>;

} // namespace google_review_response
