// Every family written by toJson reads back by fromJson to the same document and an equal record: the
// same keys in the same order, amounts in the kind they were written in, dates with their zone.

#include <gtest/gtest.h>

#include "family_samples.h"
#include "support/read_both_ways.h"

namespace
{

class FamilyRoundTrip : public testing::TestWithParam<FamilySample>
{
};

TEST_P(FamilyRoundTrip, WritesBackTheDocumentItRead)
{
    const FamilySample &sample = GetParam();
    const Json document = Json::parse(sample.json);
    if (!sample.readWrite) {
        EXPECT_NO_THROW(sample.read(document));
        return;
    }
    // Compared as text, so that key order and the integer/floating-point kind of numbers count.
    EXPECT_EQ(sample.readWrite(document).dump(), document.dump());
    expectSameReadFromText(sample.readWrite, document);
    if (sample.readsBackToEqualRecord) {
        EXPECT_TRUE(sample.readsBackToEqualRecord(document));
    }
}

TEST_P(FamilyRoundTrip, ReadsAnEmptyObjectAndRefusesOtherKinds)
{
    const FamilySample &sample = GetParam();
    // The answer to creating a dish is the one family whose fields are required.
    if (sample.name == "CreateMenuResponse")
        EXPECT_THROW(sample.read(Json::object()), JsonReadError);
    else
        EXPECT_NO_THROW(sample.read(Json::object()));
    for (const char *other : {"[]", "\"text\"", "3", "true", "null"})
        EXPECT_THROW(sample.read(Json::parse(other)), JsonReadError) << other;
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, FamilyRoundTrip, testing::ValuesIn(familySamples()),
                         [](const testing::TestParamInfo<FamilySample> &info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
