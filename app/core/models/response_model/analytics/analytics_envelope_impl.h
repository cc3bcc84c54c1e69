#pragma once

// The reader and writer of AnalyticsEnvelope, for the file that instantiates the envelope of one answer.

#include "core/models/json_read.h"
#include "core/models/response_model/analytics/analytics_shapes.h"

namespace analytics_shapes
{

template <class Data>
constexpr auto kEnvelopeFields = std::tuple{
    json_rules::field(&AnalyticsEnvelope<Data>::success, "success", json_rules::boolean),
    json_rules::field(&AnalyticsEnvelope<Data>::message, "message", json_rules::text),
    json_rules::field(&AnalyticsEnvelope<Data>::data, "data", json_rules::record),
};

template <class Data> AnalyticsEnvelope<Data> AnalyticsEnvelope<Data>::fromJson(JsonView json)
{
    return json_rules::readRecord<AnalyticsEnvelope>(json, kEnvelopeFields<Data>);
}

template <class Data> Json AnalyticsEnvelope<Data>::toJson() const
{
    return json_rules::writeRecord(*this, kEnvelopeFields<Data>);
}

} // namespace analytics_shapes
