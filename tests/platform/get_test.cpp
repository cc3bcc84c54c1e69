/*
 * Checks a registry that holds one instance per type and is reached through static calls: how
 * entries get in, are found and are removed. The small types below write their life steps to a
 * shared list, which lets a test compare the exact order of init, close and delete. Later tests
 * set a current route scope before registering or finding, then remove scopes to see which entries
 * stay.
 */
#include "platform/get.h"

#include <QObject>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// Shared by the types and the tests, and emptied before each test so that a comparison sees only
// that test's steps.
std::vector<std::string> events;

struct Plain {
    void onInit() { events.push_back("init plain"); }
    void onClose() { events.push_back("close plain"); }
    ~Plain() { events.push_back("delete plain"); }
};

// Has a close step but no init step and is a QObject, so registering it also shows that a type may
// leave out onInit.
struct Service : QObject {
    void onClose() { events.push_back("close service"); }
};

// Has neither step; it stands for a type that is not registered and for one with nothing to run.
struct Other {
};

class GetTest : public testing::Test
{
protected:
    void SetUp() override { events.clear(); }
};

TEST_F(GetTest, PutFindAndRemoveRunsInitAndCloseSteps)
{
    auto *p = Get::put(new Plain);
    EXPECT_EQ(Get::find<Plain>(), p);
    EXPECT_TRUE(Get::isRegistered<Plain>());
    EXPECT_FALSE(Get::isRegistered<Other>());
    EXPECT_TRUE(Get::remove<Plain>());
    EXPECT_FALSE(Get::isRegistered<Plain>());
    // The close step comes before the delete, so onClose may still use the object's members.
    EXPECT_EQ(events, (std::vector<std::string>{"init plain", "close plain", "delete plain"}));
    // The two lookups differ on a missing entry: find throws NotRegistered, maybeFind returns
    // null.
    EXPECT_THROW(Get::find<Plain>(), Get::NotRegistered);
    EXPECT_EQ(Get::maybeFind<Plain>(), nullptr);
}

TEST_F(GetTest, PermanentEntriesSurviveRemoveWithoutForce)
{
    Get::put(new Service, true);
    EXPECT_FALSE(Get::remove<Service>());
    EXPECT_TRUE(Get::isRegistered<Service>());
    EXPECT_TRUE(Get::remove<Service>(true));
    // One close step in all: the refused remove must not have run onClose on a service that stays
    // in use.
    EXPECT_EQ(events, (std::vector<std::string>{"close service"}));
}

TEST_F(GetTest, SecondPutKeepsTheRegisteredInstance)
{
    auto *first = Get::put(new Plain);
    auto *second = Get::put(new Plain);
    // The second put returns the instance already registered, so a caller must go on with the
    // returned pointer and not the one it passed in.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Get::find<Plain>(), first);
}

TEST_F(GetTest, LazyPutCreatesOnFirstFind)
{
    int made = 0;
    Get::lazyPut<Plain>([&made] {
        ++made;
        return new Plain;
    });
    // A lazy entry counts as registered before its object exists; the factory runs at the first
    // find, and the second find gets the same object.
    EXPECT_TRUE(Get::isRegistered<Plain>());
    EXPECT_EQ(made, 0);
    auto *p = Get::find<Plain>();
    EXPECT_EQ(Get::find<Plain>(), p);
    EXPECT_EQ(made, 1);
}

TEST_F(GetTest, FindOrPutCreatesOnlyWhenMissing)
{
    int made = 0;
    auto make = [&made] {
        ++made;
        return new Other;
    };
    auto *a = Get::findOrPut<Other>(make);
    auto *b = Get::findOrPut<Other>(make);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
}

TEST_F(GetTest, RouteScopeRemovesOnlyItsNonPermanentEntries)
{
    // Entries put while scope 7 is current belong to that route; 0 means outside any route.
    // Removing scope 7 therefore takes Plain, but leaves the permanent Service and the Other put
    // under 0.
    Get::setCurrentRouteScope(7);
    Get::put(new Plain);
    Get::put(new Service, true);
    Get::setCurrentRouteScope(0);
    Get::put(new Other);
    Get::removeRouteScope(7);
    EXPECT_FALSE(Get::isRegistered<Plain>());
    EXPECT_TRUE(Get::isRegistered<Service>());
    EXPECT_TRUE(Get::isRegistered<Other>());
}

// A page that replaces the one whose binding registered a controller, and finds it, keeps it: the old
// page's leaving does not take it away. It goes once every route that used it has left.
TEST_F(GetTest, AnEntryFoundByAnotherRouteStaysUntilBothHaveLeft)
{
    struct Case {
        const char *name;
        std::vector<int> leaving; // the scopes removed, in order
        bool kept;
    };
    const Case cases[] = {
        {"the registering route leaves", {7}, true},
        {"the finding route leaves", {8}, true},
        {"both leave", {7, 8}, false},
        {"an unrelated route leaves", {9}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Get::setCurrentRouteScope(7);
        Plain *made = Get::findOrPut<Plain>([] { return new Plain; });
        Get::setCurrentRouteScope(8);
        // The second call creates nothing, but it adds route 8 to those using the entry. Removing
        // 7 or 8 alone then leaves one user, and only removing both takes the entry away.
        EXPECT_EQ(Get::findOrPut<Plain>([] { return new Plain; }), made);
        Get::setCurrentRouteScope(0);
        for (int scope : c.leaving)
            Get::removeRouteScope(scope);
        EXPECT_EQ(Get::isRegistered<Plain>(), c.kept);
        // Forced, so that the next row starts without the entry whether or not this one kept it.
        Get::remove<Plain>(true);
    }
    // Found outside any route: the finding does not hold it.
    Get::setCurrentRouteScope(7);
    Get::put(new Plain);
    Get::setCurrentRouteScope(0);
    Get::findOrPut<Plain>([] { return new Plain; });
    Get::removeRouteScope(7);
    EXPECT_FALSE(Get::isRegistered<Plain>());
}

} // namespace
