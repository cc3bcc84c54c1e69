#pragma once

// The restaurant's review link settings and the counters of its review QR code.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/response_model/google_review/google_review_declarations.h"

#include <QMap>
#include <QString>
#include <optional>

namespace google_review_response
{

struct GoogleReviewSettings {
    bool isEnabled = false;
    std::optional<QString> placeId; // the review service's identifier of the restaurant's place
    std::optional<QString> reviewUrl;
    std::optional<DateTime> updatedAt; // a text that is no date leaves it empty
    std::optional<QString> googleReviewUrl;
    std::optional<QString> reviewPageUrl; // the address the review QR code carries

    static GoogleReviewSettings fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const GoogleReviewSettings &) const = default;
};

struct GoogleReviewStats {
    int scans = 0;
    int starsSelected = 0;
    int copied = 0;
    int redirected = 0;
    QMap<int, int> starDistribution; // star count → guests; written with the counts as decimal keys

    static GoogleReviewStats fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const GoogleReviewStats &) const = default;
};

// The envelope of both answers: `success`, `message` and the figures under "data".
template <class Data> struct GoogleReviewResponse {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<Data> data;

    static GoogleReviewResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const GoogleReviewResponse &) const = default;
};

extern template struct GoogleReviewResponse<GoogleReviewSettings>;
extern template struct GoogleReviewResponse<GoogleReviewStats>;

} // namespace google_review_response
