#pragma once
// The names of the Google review answers, for code that passes one on without reading it. Both share one
// envelope (google_review_response.h).

namespace google_review_response
{
template <class Data> struct GoogleReviewResponse;
struct GoogleReviewSettings;
struct GoogleReviewStats;

using GoogleReviewSettingsResponse = GoogleReviewResponse<GoogleReviewSettings>;
using GoogleReviewStatsResponse = GoogleReviewResponse<GoogleReviewStats>;
} // namespace google_review_response

using google_review_response::GoogleReviewSettings;
using google_review_response::GoogleReviewSettingsResponse;
using google_review_response::GoogleReviewStats;
using google_review_response::GoogleReviewStatsResponse;
