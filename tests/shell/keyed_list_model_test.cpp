// The keyed list model's live changes under the model tester: an upsert changes one row or inserts one where
// it is told, records inserted together arrive in one signal, and a list that starts afresh is one reset.

#include "core/utils/keyed_list_model.h"
#include "support/model_under_test.h"

#include <gtest/gtest.h>

namespace
{

// The defaulted comparison covers both key and value, so two "b:2" entries are equal while "b:2"
// and "b:5" are not, even though they share a key.
struct KeyedEntry {
    QString key;
    int value = 0;
    bool operator==(const KeyedEntry &) const = default;
};

class KeyedEntries : public KeyedListModel<KeyedEntry>
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        // An invalid index has row -1, so it is turned away before at() is asked for a row.
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return QStringLiteral("%1:%2").arg(at(index.row()).key).arg(at(index.row()).value);
    }

protected:
    // An entry such as ":9" has an empty key, which upsert, remove and rowOf are expected to treat
    // as no key at all.
    QString keyOf(const KeyedEntry &entry) const override { return entry.key; }
};

// "b:2" is the entry "b" with the value 2.
QList<KeyedEntry> keyedEntries(const QStringList &specs)
{
    QList<KeyedEntry> entries;
    // For ":9" the part before the colon is empty, which is how the tests make an entry without a
    // key; a missing or unreadable number becomes 0.
    for (const QString &spec : specs)
        entries << KeyedEntry{spec.section(u':', 0, 0), spec.section(u':', 1, 1).toInt()};
    return entries;
}

QStringList keyedSpecsOf(const KeyedEntries &model)
{
    QStringList specs;
    // Reads each row through index().data(), whose default role is the display role, so the
    // override above is tested along with the order of the rows.
    for (int row = 0; row < model.rowCount(); ++row)
        specs << model.index(row).data().toString();
    return specs;
}

// A list under the model tester; the spies count from after the first list.
struct KeyedList : ModelUnderTest<KeyedEntries> {
    explicit KeyedList(const QStringList &specs)
    {
        // The first fill signals too, so the spies are cleared only after it; otherwise its
        // signals would be added to each test's counts.
        model.replaceRows(keyedEntries(specs));
        clearSpies();
    }
};

struct UpsertCase {
    const char *name;
    const char *incoming; // "key:value"
    // Used only when the key is not in the list yet: "b:5" is given row 0 but stays at row 1,
    // where "b" already is.
    int rowIfNew;
    QStringList after;
    int inserted;
    int changed;
};

class KeyedListUpsert : public testing::TestWithParam<UpsertCase>
{
};

TEST_P(KeyedListUpsert, ChangesOrInsertsOneRow)
{
    const UpsertCase &c = GetParam();
    KeyedList list({"a:1", "b:2"});

    list.model.upsert(keyedEntries({QString::fromLatin1(c.incoming)}).constFirst(), c.rowIfNew);

    EXPECT_EQ(keyedSpecsOf(list.model), c.after);
    EXPECT_EQ(list.inserted.count(), c.inserted);
    EXPECT_EQ(list.changed.count(), c.changed);
    // Counts are never negative, so a sum of 0 means that neither signal came.
    EXPECT_EQ(list.removed.count() + list.reset.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keyed, KeyedListUpsert,
    testing::Values(UpsertCase{"NewKeyOnTop", "c:3", 0, {"c:3", "a:1", "b:2"}, 1, 0},
                    UpsertCase{"NewKeyAtTheBottom", "c:3", 2, {"a:1", "b:2", "c:3"}, 1, 0},
                    UpsertCase{"KnownKeyChangesInPlace", "b:5", 0, {"a:1", "b:5"}, 0, 1},
                    UpsertCase{"SameRecordSignalsNothing", "b:2", 0, {"a:1", "b:2"}, 0, 0},
                    UpsertCase{"EmptyKeyIsIgnored", ":9", 0, {"a:1", "b:2"}, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeyedListModel, RecordsInsertedTogetherArriveInOneSignalWhereTold)
{
    KeyedList list({"a:1", "d:4"});

    list.model.insertRecords(1, keyedEntries({"b:2", "c:3"}));
    // Row 4 is the end of the list, which has four rows by now; an empty batch there must not
    // signal, which the count of 1 below checks.
    list.model.insertRecords(4, {});

    EXPECT_EQ(keyedSpecsOf(list.model), (QStringList{"a:1", "b:2", "c:3", "d:4"}));
    ASSERT_EQ(list.inserted.count(), 1);
    // rowsInserted carries the parent, the first row and the last row, both inclusive: two records
    // put at row 1 take rows 1 to 2.
    EXPECT_EQ(list.inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(list.inserted.at(0).at(2).toInt(), 2);
}

TEST(KeyedListModel, RemoveTakesOnlyTheKeysRowAndAnEmptyKeyNone)
{
    // ":0" puts a row with an empty key in the list, so removing "" has something it could wrongly
    // match; that row must stay, and rowOf must not find it.
    KeyedList list({"a:1", "b:2", ":0", "c:3"});

    for (const char *key : {"b", "x", ""})
        list.model.remove(QString::fromLatin1(key));

    EXPECT_EQ(keyedSpecsOf(list.model), (QStringList{"a:1", ":0", "c:3"}));
    EXPECT_EQ(list.removed.count(), 1);
    EXPECT_EQ(list.model.rowOf(QString()), -1);
}

TEST(KeyedListModel, ResetRowsIsOneResetWithoutRowSignals)
{
    KeyedList list({"a:1", "b:2"});

    // "a:1" is in both lists but moves from row 0 to row 1; even so no single row may be
    // signalled.
    list.model.resetRows(keyedEntries({"z:26", "a:1"}));

    EXPECT_EQ(keyedSpecsOf(list.model), (QStringList{"z:26", "a:1"}));
    EXPECT_EQ(list.reset.count(), 1);
    EXPECT_EQ(list.inserted.count() + list.removed.count() + list.changed.count(), 0);
}

} // namespace
