// Damaged documents of every family: values of random kinds put anywhere, and texts cut short. A
// reading either succeeds or fails with JsonReadError, nothing else; what succeeds writes a document
// that reads back and writes the same again. Reading the document's text gives the same outcome.

#include <gtest/gtest.h>

#include "family_samples.h"
#include "support/read_both_ways.h"

#include <random>

namespace
{

// All choices come from one generator, so the damage depends on the seed and on the order of
// calls. An extra pick anywhere shifts everything after it.
class Mutator
{
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    // Replaces one node of the document, picked at random, by a random value.
    void mutate(Json &document)
    {
        // The pointers hold only until the first replacement, which destroys the children of the
        // chosen node, so the list is gathered anew for each edit. The root is in it too, so the
        // whole document can be replaced.
        std::vector<Json *> nodes;
        collect(document, nodes);
        Json &target = *nodes[pick(nodes.size())];
        target = randomValue(0);
    }

    std::size_t pick(std::size_t count)
    {
        // Count must be at least 1, since 0 would wrap count - 1 round to the largest size_t.
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }

private:
    static void collect(Json &node, std::vector<Json *> &out)
    {
        out.push_back(&node);
        if (node.is_object() || node.is_array()) {
            for (auto &child : node)
                collect(child, out);
        }
    }

    Json randomValue(int depth)
    {
        // Includes the largest signed and unsigned 64-bit integers, doubles beyond any integer
        // type, numbers in text and a date with month 13.
        static const std::vector<Json> scalars = {nullptr,
                                                  true,
                                                  false,
                                                  0,
                                                  1,
                                                  -1,
                                                  2.0,
                                                  2.9,
                                                  -2.9,
                                                  4.5,
                                                  1e2,
                                                  1e300,
                                                  -1e300,
                                                  9223372036854775807LL,
                                                  18446744073709551615ULL,
                                                  "",
                                                  " ",
                                                  "12",
                                                  " 2.5 ",
                                                  "abc",
                                                  "null",
                                                  "true",
                                                  "2024-05-01",
                                                  "2024-05-01T10:00:00Z",
                                                  "2024-13-01T10:00:00Z",
                                                  "2024-05-01T10:00:00+05:30",
                                                  "+20240-05-01",
                                                  "https://host/https://cdn/x.png",
                                                  "free_item",
                                                  "percentage",
                                                  "amount",
                                                  "usb",
                                                  "\xe2\x82\xb9"};
        // With 33 scalars, choices 0 to 32 are scalars, 33 is an array and 34 an object. From
        // depth 3 only scalars remain, which ends the recursion.
        const std::size_t choice = pick(depth < 3 ? scalars.size() + 2 : scalars.size());
        if (choice < scalars.size())
            return scalars[choice];
        if (choice == scalars.size()) {
            Json array = Json::array();
            for (std::size_t i = pick(4); i > 0; --i)
                array.push_back(randomValue(depth + 1));
            return array;
        }
        static const std::vector<std::string> keys = {
            "_id", "name", "value", "data", "count", "start", "page", "quantity", "rewardType", "5", "x"};
        Json object = Json::object();
        // Draws 0 to 3 entries, and a key drawn twice overwrites the first, so the object may end
        // up smaller.
        for (std::size_t i = pick(4); i > 0; --i)
            object[keys[pick(keys.size())]] = randomValue(depth + 1);
        return object;
    }

    std::mt19937 m_random;
};

// Reads the document; when that succeeds, checks that what is written reads back and writes the same.
void expectCleanOutcome(const FamilySample &sample, const Json &document, const std::string &context)
{
    expectSameReadFromText([&sample](JsonView json) { return sample.readAndWriteAny(json); }, document);
    try {
        sample.read(document);
    } catch (const JsonReadError &) {
        return;
    } catch (const std::exception &error) {
        ADD_FAILURE() << sample.name << " threw " << error.what() << " on " << context;
        return;
    }
    if (!sample.readWrite)
        return;
    try {
        // The first writing may differ from the damaged input, because lenient fields are
        // normalised. Only the second writing must equal the first.
        const Json written = sample.readWrite(document);
        EXPECT_EQ(sample.readWrite(written).dump(), written.dump()) << sample.name << " on " << context;
    } catch (const std::exception &error) {
        ADD_FAILURE() << sample.name << " could not read its own output (" << error.what() << ") for "
                      << context;
    }
}

class FamilyFuzz : public testing::TestWithParam<FamilySample>
{
};

TEST_P(FamilyFuzz, RandomValuesAnywhereFailCleanly)
{
    const FamilySample &sample = GetParam();
    // The fixed seed makes a failure repeat on the next run.
    Mutator mutator(20240501);
    const Json original = Json::parse(sample.json);
    for (int round = 0; round < 400; ++round) {
        // Starts from a fresh copy, so damage does not build up over rounds. Within a round, a
        // later edit may land inside an earlier replacement.
        Json document = original;
        for (int edits = 1 + static_cast<int>(mutator.pick(3)); edits > 0; --edits)
            mutator.mutate(document);
        expectCleanOutcome(sample, document, document.dump());
    }
}

TEST_P(FamilyFuzz, TruncatedTextFailsCleanly)
{
    const FamilySample &sample = GetParam();
    const std::string text = Json::parse(sample.json).dump();
    // The step grows with the text to allow at most 150 cuts: 1500 characters give a step of 11
    // and 137 cuts.
    for (std::size_t length = 0; length < text.size(); length += 1 + text.size() / 150) {
        // The last argument turns parser exceptions off, so broken text yields a discarded value
        // that is skipped below.
        const Json document = Json::parse(text.substr(0, length), nullptr, false);
        if (!document.is_discarded())
            expectCleanOutcome(sample, document, text.substr(0, length));
    }
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, FamilyFuzz, testing::ValuesIn(familySamples()),
                         [](const testing::TestParamInfo<FamilySample> &info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "LoyaltyMilestone free item" becomes "LoyaltyMilestone_free_item".
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
