/*
 * Prepares backend replies and a registered controller, then lets a test open the loyalty screen
 * and work it through its widgets. SetUp sets the replies before it creates the controller, so the
 * first loads find them; open() has to come before any lookup or click. Lookups go by object name
 * and see what is visible within the screen, so hidden fields count as absent. Clicks end by
 * settling, which lets rebuilt views appear and replaced ones be deleted before the next check.
 */
#pragma once
// The loyalty screen on the loopback backend: a registered controller whose first loads answer one milestone
// (after 5 orders with a ₹200 minimum, ₹50 off), statistics and two customers on the first of two pages.

#include "loyalty_fixture.h"

#include "features/admin/loyalty/view/loyalty_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

class LoyaltyScreenFixture : public LoyaltyFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because it makes the client that the controller below is built on.
        LoyaltyFixture::SetUp();
        server.reply("GET", "/api/loyalty/program",
                     jsonReply(200, dataReply({{"isEnabled", true},
                                               {"milestones", Json::array({{{"afterOrders", 5},
                                                                            {"minOrderValue", 200},
                                                                            {"rewardType", "amount"},
                                                                            {"value", 50}}})}})));
        server.reply("GET", "/api/loyalty/stats",
                     jsonReply(200, dataReply({{"rewardsUnlocked", 12},
                                               {"rewardsRedeemed", 7},
                                               {"discountGiven", 1250.5},
                                               {"repeatCustomers", 30}})));
        server.reply("GET", "/api/loyalty/customers", jsonReply(200, firstCustomers()));
        controller = Get::put(new LoyaltyController(client));
    }

    void TearDown() override
    {
        // The screen goes before the base class clears the registered objects, among them the
        // controller it shows. A test that did not open it deletes null, which does nothing.
        delete screen;
        LoyaltyFixture::TearDown();
    }

    static QByteArray firstCustomers()
    {
        // Both customers head for this milestone: the first has 4 of its 5 orders, hence 1 to go.
        // The second has no name, rewards or remaining count, which covers absent fields.
        const Json next = {{"afterOrders", 5}, {"rewardType", "amount"}, {"value", 50}};
        return dataReply(
            {{"customers",
              Json::array({{{"mobile", "9800000001"},
                            {"name", "asha"},
                            {"countedOrders", 4},
                            {"nextMilestone", next},
                            {"ordersToNext", 1},
                            {"availableRewards", 3}},
                           {{"mobile", "9800000002"}, {"countedOrders", 0}, {"nextMilestone", next}}})},
             {"pagination", {{"page", 1}, {"totalPages", 2}, {"totalCount", 3}}}});
    }

    // The embedded screen at `width`, once the programme is shown.
    void open(int width = 1280)
    {
        screen = new LoyaltyScreen(true);
        screen->resize(width, 900);
        screen->show();
        // The row appears once the programme has loaded. A failed assertion here leaves open() but
        // not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return find("milestoneRow") && !controller->isLoadingCustomers(); }));
        settle();
    }

    // Hides the base class's version. Deferred deletions are sent explicitly because processEvents
    // may leave them pending when called outside the loop that posted them, and old rows would
    // still be found.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }

    // Gives the visible widget at the index, or null when there are too few.
    template <class T = QWidget> T *find(const QString &name, int index = 0) const
    {
        const QList<T *> all = findAll<T>(name);
        return index < all.size() ? all.at(index) : nullptr;
    }
    template <class T = QWidget> QList<T *> findAll(const QString &name) const
    {
        QList<T *> shown;
        // Visibility is judged relative to the screen, so a widget counts even if the window
        // itself is not shown.
        for (T *widget : screen->findChildren<T *>(name))
            if (widget->isVisibleTo(screen))
                shown << widget;
        return shown;
    }
    QString text(const QString &name, int index = 0) const
    {
        auto *label = find<QLabel>(name, index);
        // The marker tells a missing label from an empty one and lets the comparison fail instead
        // of crashing.
        return label ? label->text() : QStringLiteral("<none>");
    }
    QStringList texts(const QString &name) const
    {
        QStringList all;
        for (QLabel *label : findAll<QLabel>(name))
            all << label->text();
        return all;
    }
    void click(const QString &name, int index = 0)
    {
        auto *button = find<QAbstractButton>(name, index);
        ASSERT_TRUE(button) << name.toStdString();
        // Triggers the button directly, without mouse events; a disabled button ignores it.
        button->click();
        settle();
    }

    // Borrowed from the registry: a test that removes the controller must also set this to null.
    LoyaltyController *controller = nullptr;
    // Owned by the fixture and null until open().
    LoyaltyScreen *screen = nullptr;
};
