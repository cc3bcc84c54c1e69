// The programme on the wire (load, save with its checks and its body), the statistics, the customer pages
// with the delayed search, and one customer's progress.

#include "loyalty_fixture.h"

#include "platform/guarded_zone.h"

using namespace std::chrono_literals;

namespace
{

// Drives a loyalty controller against a scripted server and checks both ends: the requests that
// went out, and the state and messages left behind. A test scripts its replies first, then makes
// the controller and awaits its operations. The search delay runs on a clock the tests advance by
// hand, while requests and replies need the event loop, so those are awaited with waitUntil or
// settle. Replies given as a sequence are used up in the order of the requests, which makes the
// order of calls part of each test.
class LoyaltyProgramSave : public LoyaltyFixture
{
protected:
    void SetUp() override
    {
        // The base sets up first, then the replies are scripted. Statistics and customers are
        // scripted too, because a successful save goes on to load both.
        LoyaltyFixture::SetUp();
        server.reply("PUT", "/api/loyalty/program", jsonReply(200, storedProgram));
        server.reply("GET", "/api/loyalty/stats", jsonReply(200, dataReply({{"rewardsUnlocked", 4}})));
        server.reply("GET", "/api/loyalty/customers", jsonReply(200, customersPage({"9800000001"}, 1, 1)));
    }

    Json savedBody()
    {
        // The count is an expectation, not an assertion, so the next line still runs when nothing
        // was sent; value(0) then yields an empty request instead of reading past the end.
        EXPECT_EQ(requestsTo("/api/loyalty/program").size(), 1);
        return bodyOf(requestsTo("/api/loyalty/program").value(0));
    }

    // It differs from what the tests send: switched on, and with 10 before 5. That lets a test
    // tell the server's answer from the controller's own edits.
    const QByteArray storedProgram = dataReply(
        {{"isEnabled", true},
         {"countFrom", "2025-03-04T18:30:00.000Z"},
         {"milestones", Json::array({{{"afterOrders", 10}, {"rewardType", "amount"}, {"value", 80}},
                                     {{"afterOrders", 5}, {"rewardType", "amount"}, {"value", 50}}})}});
};

TEST_F(LoyaltyProgramSave, SendsTheMilestonesInOrderWithOnlyTheKeysOfTheirType)
{
    // The milestones are edited out of order and carry fields that don't belong to their type, so
    // the body shows both the sorting and the filtering.
    LoyaltyController &c = makeController();
    c.setEnabled(true);
    c.setCountFrom(DateTime(QDateTime(QDate(2025, 3, 5), QTime(0, 0))));
    // Edited in the order 10, 5, 8: a capped percentage, an amount that once had a cap, a free item.
    for (int i = 0; i < 3; ++i)
        c.addMilestone();
    // The index is the position in the editing list, which isn't sorted by order count while
    // editing: the milestone after 10 orders stays at 0. Its cap of 100 and minimum of 200 both
    // belong in the body.
    c.updateMilestone(0, [](LoyaltyMilestone &m) {
        m = loyaltyMilestone(10, "percentage", 10, 200);
        m.maxDiscount = 100;
    });
    // The leftover cap of 30 must not be sent, since only the percentage carries `maxDiscount`.
    c.updateMilestone(1, [](LoyaltyMilestone &m) {
        m = loyaltyMilestone(5, "amount", 50);
        m.maxDiscount = 30;
    });
    // A free item is sent by its id and quantity. Its value of 25 and its name stay out of the
    // body, and the variant that was never chosen goes as null.
    c.updateMilestone(2, [](LoyaltyMilestone &m) {
        m = loyaltyMilestone(8, "free_item", 25);
        m.menuItemId = QStringLiteral("m2");
        m.itemName = QStringLiteral("Butter Naan");
        m.quantity = 2;
    });

    await(c.saveProgram());

    const Json expected =
        Json::parse(R"({"isEnabled":true,"countFrom":"2025-03-05T00:00:00.000","milestones":[
        {"afterOrders":5,"minOrderValue":0.0,"rewardType":"amount","value":50.0},
        {"afterOrders":8,"minOrderValue":0.0,"rewardType":"free_item","menuItemId":"m2","variantLabel":null,
         "quantity":2},
        {"afterOrders":10,"minOrderValue":200.0,"rewardType":"percentage","value":10.0,"maxDiscount":100.0}]})");
    const Json body = savedBody();
    EXPECT_EQ(body, expected) << body.dump();
    // The dumped text is stricter than the comparison of values: 50 and 50.0 are equal as numbers
    // but are written differently.
    EXPECT_EQ(body.dump(), expected.dump()) << "keys in order";
}

TEST_F(LoyaltyProgramSave, AProgrammeThatIsOffGoesWithNoMilestonesAndNullDateThenShowsTheAnswer)
{
    LoyaltyController &c = makeController();
    // Nothing was edited, so this saves the starting state. Having no milestones is accepted here
    // because the programme is off; switched on, the same list is refused.
    await(c.saveProgram());

    EXPECT_EQ(savedBody(), Json::parse(R"({"isEnabled":false,"countFrom":null,"milestones":[]})"));
    EXPECT_EQ(feedback->messages, QStringList{QStringLiteral("Loyalty program saved")});
    EXPECT_EQ(feedback->busyShown, 1);
    EXPECT_EQ(feedback->busyHidden, 1);
    // The stored programme in the backend's order; a UTC date goes back out in UTC.
    EXPECT_TRUE(c.isEnabled());
    QList<int> counts;
    for (const LoyaltyMilestone &m : c.milestones())
        counts << m.afterOrders;
    EXPECT_EQ(counts, (QList<int>{10, 5}));
    EXPECT_EQ(c.programBody()["countFrom"], "2025-03-04T18:30:00.000Z");
    // Statistics and the first customer page follow the save.
    ASSERT_TRUE(waitUntil([&] { return c.stats() && !c.customers().isEmpty(); }));
    EXPECT_EQ(c.stats()->rewardsUnlocked, 4);
}

TEST_F(LoyaltyProgramSave, ARefusedProgrammeIsNotSentAndTheEditsStay)
{
    // The second case is switched off and still refused: a milestone that is present must be
    // complete whether or not the programme runs. A newly added one has no reward yet.
    const struct {
        const char *name;
        bool on;
        int milestones;
        const char *message;
    } cases[] = {{"on without milestones", true, 0, "Add at least one milestone"},
                 {"milestone without reward", false, 1, "Fill in every milestone (order count and reward)"}};
    for (const auto &k : cases) {
        LoyaltyController &c = makeController();
        // The feedback recorder is shared by both cases, so the first case's message is removed
        // before the second is compared.
        feedback->messages.clear();
        c.setEnabled(k.on);
        for (int i = 0; i < k.milestones; ++i)
            c.addMilestone();
        await(c.saveProgram());
        EXPECT_EQ(feedback->messages, QStringList{QString::fromUtf8(k.message)}) << k.name;
        EXPECT_EQ(c.milestones().size(), k.milestones) << k.name;
        EXPECT_EQ(feedback->busyShown, 0) << k.name;
    }
    // Checked after the loop, this covers both cases and every path: a refusal happens before
    // anything goes on the wire.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(LoyaltyProgramSave, AFailedSaveIsReportedAndKeepsTheEdits)
{
    // Replaces the successful reply scripted in SetUp.
    server.reply("PUT", "/api/loyalty/program", jsonReply(500, R"({"message":"down"})"));
    LoyaltyController &c = makeController();
    c.addMilestone();
    // Without a value the milestone would be refused before sending, and the 500 would never be
    // met.
    c.updateMilestone(0, [](LoyaltyMilestone &m) { m.value = 40; });

    await(c.saveProgram());

    EXPECT_EQ(c.milestones().value(0).value, 40);
    ASSERT_EQ(feedback->messages.size(), 1); // the error handler's message, not the saved one
    EXPECT_NE(feedback->messages.at(0), QStringLiteral("Loyalty program saved"));
    EXPECT_EQ(feedback->busyHidden, feedback->busyShown);
    // Gives a follow-up load the chance to reach the server; without this, the check for no
    // statistics request could pass merely by being early.
    settle();
    EXPECT_TRUE(requestsTo("/api/loyalty/stats").isEmpty());
}

using LoyaltyProgramLoad = LoyaltyFixture;

TEST_F(LoyaltyProgramLoad, AnAnswerWithoutDataResetsTheEditorAndAFailureKeepsIt)
{
    // One reply for each of the three loads below: a programme with an unreadable date, a success
    // without data, and a failure.
    server.replySequence("GET", "/api/loyalty/program",
                         {jsonReply(200, dataReply({{"isEnabled", true},
                                                    {"countFrom", "not a date"},
                                                    {"milestones", Json::array({{{"afterOrders", 4}}})}})),
                          jsonReply(200, R"({"success":true})"), jsonReply(500, R"({"message":"down"})")});
    LoyaltyController &c = makeController();

    await(c.loadProgram());
    EXPECT_TRUE(c.isEnabled());
    // The unreadable date becomes no date, and the rest of the answer is still taken over.
    EXPECT_FALSE(c.countFrom());
    EXPECT_EQ(c.milestones().size(), 1);
    EXPECT_FALSE(c.isLoading());

    await(c.loadProgram());
    EXPECT_FALSE(c.isEnabled());
    EXPECT_TRUE(c.milestones().isEmpty());

    // The list is empty after the reset, so a milestone is added to tell "kept" from "reset" when
    // the next load fails.
    c.addMilestone();
    await(c.loadProgram());
    EXPECT_EQ(c.milestones().size(), 1);
    EXPECT_FALSE(c.isLoading());
}

TEST_F(LoyaltyProgramLoad, EditsKeepTheMilestoneObjectsAndSignalEachChange)
{
    LoyaltyController &c = makeController();
    c.addMilestone();
    c.addMilestone();
    // The references point to the milestones themselves. An update changes the object in place, so
    // a reference taken earlier sees the new order count and stays valid for whoever holds it.
    const QList<MilestoneRef> before = c.milestoneRefs();
    QSignalSpy changed(&c, &LoyaltyController::milestonesChanged);

    c.updateMilestone(1, [](LoyaltyMilestone &m) { m.afterOrders = 2; });
    EXPECT_EQ(c.milestoneRefs(), before);
    EXPECT_EQ(before.at(1)->afterOrders, 2);
    // The start follows from the order counts, not the list positions: the milestone after 2
    // stands second in the list, yet the first one's range begins at 2 + 1 = 3.
    EXPECT_EQ(c.rangeStartFor(*before.at(0)), 3); // 3 now follows the milestone after 2
    c.removeMilestone(0);
    EXPECT_EQ(c.milestoneRefs(), QList<MilestoneRef>{before.at(1)});
    // One signal for the update and one for the removal. The spy was made after the two additions,
    // so those aren't counted.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(LoyaltyProgramLoad, MenuItemsComeFromTheCachedMenuAndAreFoundById)
{
    LoyaltyController &c = makeController();
    await(c.loadMenuItems());
    ASSERT_EQ(c.menuItems().size(), 2);
    EXPECT_EQ(c.menuItemById(QStringLiteral("m2"))->name, QStringLiteral("Butter Naan"));
    // An unknown id and no id both give an empty result, so a caller has to test it before reading
    // the item.
    EXPECT_FALSE(c.menuItemById(QStringLiteral("gone")));
    EXPECT_FALSE(c.menuItemById(std::nullopt));
}

class LoyaltyCustomers : public LoyaltyFixture
{
protected:
    // The queries of the list requests in the order they were sent. Their number matters as much
    // as their content: the tests use it to show that no request went out.
    QList<QUrlQuery> customerQueries() const
    {
        QList<QUrlQuery> queries;
        for (const CapturedRequest &r : requestsTo("/api/loyalty/customers"))
            queries << r.query;
        return queries;
    }
};

TEST_F(LoyaltyCustomers, PagesAppendUntilTheLastAndAFailedLaterPageIsSilent)
{
    // The third reply fails, so page 3 is asked for twice and comes with the fourth.
    server.replySequence("GET", "/api/loyalty/customers",
                         {jsonReply(200, customersPage({"1", "2"}, 1, 3)),
                          jsonReply(200, customersPage({"3"}, 2, 3)), jsonReply(500, R"({"message":"down"})"),
                          jsonReply(200, customersPage({"4"}, 3, 3))});
    LoyaltyController &c = makeController();

    await(c.loadCustomers());
    await(c.loadMoreCustomers());
    EXPECT_EQ(mobilesOf(c.customers()), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(c.customersPage(), 2);
    // The total is the server's figure for the whole list, not the 3 customers held so far.
    EXPECT_EQ(c.customersTotal(), 45);

    await(c.loadMoreCustomers()); // page 3 fails: nothing said, the list stays
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_EQ(mobilesOf(c.customers()), (QStringList{"1", "2", "3"}));
    EXPECT_FALSE(c.isLoadingCustomers());

    // The failed load left the page at 2, so this asks for page 3 again. Were the page counted up
    // before the answer came, page 3 would be skipped.
    await(c.loadMoreCustomers());
    await(c.loadMoreCustomers()); // page 3 of 3 shown: no request
    EXPECT_EQ(mobilesOf(c.customers()), (QStringList{"1", "2", "3", "4"}));
    const QList<QUrlQuery> queries = customerQueries();
    // Five calls but four requests: the last call stops at page 3 of 3.
    ASSERT_EQ(queries.size(), 4);
    EXPECT_EQ(queries.at(0).toString(), QStringLiteral("page=1&limit=20"));
    EXPECT_EQ(queries.at(3).queryItemValue(QStringLiteral("page")), QStringLiteral("3"));
}

TEST_F(LoyaltyCustomers, AFailedFirstPageIsReportedOnlyWhileTheListIsEmpty)
{
    // The first failure meets an empty list and is reported. The second comes when customer "1" is
    // already shown, so the message count stays at 1.
    server.replySequence("GET", "/api/loyalty/customers",
                         {jsonReply(500, R"({"message":"down"})"), jsonReply(200, customersPage({"1"}, 1, 1)),
                          jsonReply(500, R"({"message":"down"})")});
    LoyaltyController &c = makeController();
    await(c.loadCustomers());
    EXPECT_EQ(feedback->messages.size(), 1);
    await(c.loadCustomers());
    await(c.loadCustomers());
    EXPECT_EQ(feedback->messages.size(), 1);
    EXPECT_EQ(mobilesOf(c.customers()), QStringList{"1"});
}

TEST_F(LoyaltyCustomers, TypingSearchesOnce400MsAfterTheLastChangeWithTheTrimmedText)
{
    server.reply("GET", "/api/loyalty/customers", jsonReply(200, customersPage({"9"}, 1, 1)));
    LoyaltyController &c = makeController();
    // Each change restarts the delay. After the loop 3 × 399 = 1197 ms have passed, but only 399
    // since the last change, so nothing may have been sent; 1 ms more completes the 400.
    for (const char *typed : {"a", "as", " asha "}) {
        c.searchCtrl.setText(QString::fromUtf8(typed));
        c.onSearchChanged(c.searchCtrl.text());
        clock->advance(399ms);
    }
    settle();
    EXPECT_TRUE(customerQueries().isEmpty());
    clock->advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return customerQueries().size() == 1; }));
    EXPECT_EQ(customerQueries().at(0).toString(), QStringLiteral("search=asha&page=1&limit=20"));
    ASSERT_TRUE(waitUntil([&] { return !c.isLoadingCustomers(); }));

    c.searchCtrl.clear(); // a cleared box asks for page 1 without a search
    c.onSearchChanged(QString());
    clock->advance(1s);
    ASSERT_TRUE(waitUntil([&] { return customerQueries().size() == 2; }));
    EXPECT_FALSE(customerQueries().at(1).hasQueryItem(QStringLiteral("search")));
    // Well past another delay, no leftover timer may send a third request.
    clock->advance(2s);
    settle();
    EXPECT_EQ(customerQueries().size(), 2);
}

TEST_F(LoyaltyCustomers, AnOlderFirstPageAnsweringLateIsDropped)
{
    // The first answer is held back 300 ms, so the second request overtakes it.
    server.replySequence("GET", "/api/loyalty/customers",
                         {ScriptedReply{200, customersPage({"old"}, 1, 1), {}, 300, false},
                          jsonReply(200, customersPage({"new"}, 1, 1))});
    LoyaltyController &c = makeController();
    GuardedZone::spawn(c.loadCustomers());
    // The first request must have reached the server before the second starts, or the two would
    // swap their scripted replies.
    ASSERT_TRUE(waitUntil([&] { return customerQueries().size() == 1; }));
    c.searchCtrl.setText(QStringLiteral("new"));
    await(c.loadCustomers());
    // Waits in real time, longer than the 300 ms, so the late answer has arrived and been dropped
    // when the list is checked.
    QTest::qWait(400);
    EXPECT_EQ(mobilesOf(c.customers()), QStringList{"new"});
    EXPECT_FALSE(c.isLoadingCustomers());
}

TEST_F(LoyaltyCustomers, OneCustomerIsAskedForByAnEncodedMobileSegment)
{
    // The plus sign becomes %2B, the space %20 and the slash %2F. Left as it is, the slash would
    // split the number into two path segments.
    server.reply(
        "GET", "/api/loyalty/customers/%2B91%2098000%2F1",
        jsonReply(200, dataReply({{"totalOrders", 7}, {"recentOrders", Json::array({{{"bill", 120}}})}})));
    server.reply("GET", "/api/loyalty/customers/9800000002", jsonReply(200, R"({"success":true})"));
    LoyaltyController &c = makeController();

    const std::optional<LoyaltyProgress> found = await(c.loadCustomer(QStringLiteral("+91 98000/1")));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->totalOrders, 7);
    // A success without data gives no progress and no message, unlike the 404 below, which is
    // reported.
    EXPECT_FALSE(await(c.loadCustomer(QStringLiteral("9800000002"))));
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_FALSE(await(c.loadCustomer(QStringLiteral("unknown")))); // 404: reported, none
    EXPECT_EQ(feedback->messages.size(), 1);
}

TEST_F(LoyaltyCustomers, StatisticsKeepTheirValueWhenALoadFails)
{
    server.replySequence("GET", "/api/loyalty/stats",
                         {jsonReply(200, dataReply({{"rewardsRedeemed", 2}, {"discountGiven", 120.5}})),
                          jsonReply(500, R"({"message":"down"})")});
    LoyaltyController &c = makeController();
    await(c.loadStats());
    // This load fails; the values below are those of the first one, and the failure is silent.
    await(c.loadStats());
    ASSERT_TRUE(c.stats());
    EXPECT_EQ(c.stats()->rewardsRedeemed, 2);
    EXPECT_EQ(c.stats()->discountGiven, 120.5);
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_TRUE(requestsTo("/api/loyalty/stats").at(0).query.isEmpty());
}

} // namespace
