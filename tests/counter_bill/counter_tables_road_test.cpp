// The table picker offers every table of the restaurant, whatever page of the list the tables screen shows,
// after a full synchronisation and after a restart while offline: the real screens against the demo backend
// with 52 tables.

#include "counter_screens_fixture.h"

#include "core/models/response_model/table/table_response.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "services/network/api_service.h"
#include "shell/feature_wiring.h"
#include "shell/sync_wiring.h"
#include "support/fake_backend.h"

#include <QToolButton>

namespace
{

class CounterTablesRoad : public CounterScreensFixture
{
protected:
    void TearDown() override
    {
        Get::remove<TablesController>(true);
        CounterScreensFixture::TearDown();
    }

    // The tables the picker shown has a card for (cards far from the part scrolled to may be hidden).
    static QStringList pickerTables()
    {
        QStringList names;
        if (QWidget *page = Navigator::instance().currentPage())
            for (ManualTableCard *card : page->findChildren<ManualTableCard *>())
                names << card->accessibleName();
        return names;
    }

    FakeBackend backend;
    QObject wiring;
};

TEST_F(CounterTablesRoad, ThePickerOffersEveryTableWhateverPageTheTablesScreenShows)
{
    ASSERT_TRUE(backend.start());
    const QString token = backend.issueToken();
    for (int n = 1; n <= 42; ++n) // the demo's ten tables and these: 52
        ASSERT_TRUE(backend.post(QStringLiteral("/api/table/create"),
                                 {{"tableNumber", "R" + std::to_string(n)}, {"capacity", 4}}, token));
    Get::remove<SyncController>(true); // the fixture's, on its own backend
    client = makeClient(backend.baseUrl());
    storedToken = token;
    SyncController &sync = registerSync(true);
    sync.setModules(appSyncModules(sync));
    wireFeatures(&wiring);
    ApiService api(*client);
    TablesController::Options options;
    options.api = &api;
    auto *tables = Get::put(new TablesController(options), true);
    for (RouteDefinition &route : appRoutes())
        if (route.name == PageRoutes::tables)
            Navigator::instance().addRoute(std::move(route));
    registerBill();
    QWidget *window = WidgetTest::windowOfWidth(1280);
    window->show();

    Navigator::instance().offAll(PageRoutes::tables);
    ASSERT_TRUE(waitUntil([&] { return tables->tableList.value().size() == 20; }));
    settle();
    tap(WidgetTest::named<QToolButton>(window, "page_3"));
    ASSERT_TRUE(waitUntil([&] { return tables->currentPage.value() == 3 && !bill->isLoading(); }));
    ASSERT_EQ(tables->tableList.value().size(), 12);
    settle();

    Navigator::instance().offAll(PageRoutes::manualBilling);
    ASSERT_TRUE(waitUntil([&] { return pickerTables().size() == 52; })) << pickerTables().size();
    EXPECT_TRUE(pickerTables().contains(QStringLiteral("T1")));
    EXPECT_TRUE(pickerTables().contains(QStringLiteral("R42")));

    await(sync.forceSyncAll());
    EXPECT_TRUE(waitUntil([&] { return !bill->isLoading() && pickerTables().size() == 52; }))
        << "after a full synchronisation";
    tap(tableCard("R1"));
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::manualBillingMenu);

    // A restart while offline: the tables come from the local store, where the tables screen left its page
    // and the synchronisation its first page.
    Navigator::instance().addRoute({PageRoutes::orders, [] { return new QWidget; }, {}});
    Navigator::instance().offAll(PageRoutes::orders);
    settle();
    Get::remove<TablesController>(true);
    Get::remove<ManualBillController>(true);
    Get::remove<SyncController>(true);
    backend.stop();
    const std::optional<Json> shared = await(db.getTables());
    ASSERT_TRUE(shared);
    EXPECT_LT(TableResponse::fromJson(*shared).tables.size(), 52) << "the shared table store holds a page";
    registerSync(false);
    registerBill();
    Navigator::instance().offAll(PageRoutes::manualBilling);
    EXPECT_TRUE(waitUntil([&] { return !bill->isLoading() && pickerTables().size() == 52; }))
        << "after a restart offline: " << pickerTables().size();
}

} // namespace
