/*
 * Drives the counter pages inside the shared navigator, fed from a store that is filled before any
 * page opens. SetUp saves the data and adds the routes. openPicker then registers the bill, waits
 * for it to load and goes to the picker, and openMenu continues from there by tapping a card. The
 * finders search the visible widgets under the navigator's root, so they need an open page. tap
 * clicks what they return and lets the event loop run, so the next lookup sees the changed page.
 */
#pragma once
// The counter screens on the recorded local store, offline: three tables, a menu of three dishes in two
// categories (one with two variants, one with a single variant priced 149.75, one without variants), the
// counter routes declared, and helpers to open a page at a window width and find what it shows.

#include "counter_bill_fixture.h"
#include "english_texts.h"
#include "support/widget_test_support.h"

#include "features/admin/manual_bill/view/manual_menu_card.h"
#include "features/admin/manual_bill/view/manual_table_card.h"
#include "platform/page_routes.h"
#include "shell/app_routes.h"
#include "support/wait_until.h"

#include <QApplication>

class CounterScreensFixture : public CounterBillFixture
{
protected:
    void SetUp() override
    {
        CounterBillFixture::SetUp();
        Json tables = Json::array();
        for (const auto &[id, number, status, capacity] :
             {std::tuple{"t1", "t1", "available", 4}, std::tuple{"t2", "t2", "occupied", 2},
              std::tuple{"t3", "t3", "reserved", 1}})
            tables.push_back({{"_id", id},
                              {"tableNumber", number},
                              {"status", status},
                              {"capacity", capacity},
                              {"location", "Hall"}});
        // Each save is awaited, so the store is complete before a controller that reads it is
        // registered.
        await(db.saveTables(Json{{"tables", tables}, {"page", 1}, {"totalPages", 1}}));
        await(
            db.saveCategories(Json{{"categories", Json::array({{{"_id", "c1"}, {"name", "starters"}},
                                                               {{"_id", "c2"}, {"name", "main course"}}})}}));
        auto item = [](const char *id, const char *name, const char *category, Json variants,
                       const char *type) {
            // A dish belongs to a category through the `_id` inside `categoryId`; the name beside
            // it, "x", matches neither saved category.
            return Json{{"_id", id},
                        {"name", name},
                        {"categoryId", {{"_id", category}, {"name", "x"}}},
                        {"variants", variants},
                        {"foodType", type},
                        {"isAvailable", true}};
        };
        const Json menu = {
            {"menuItems",
             Json::array({item("m1", "paneer tikka", "c1",
                               Json::array({{{"label", "half"}, {"quantityDesc", "4 pcs"}, {"price", 140}},
                                            {{"label", "full"}, {"quantityDesc", "8 pcs"}, {"price", 240}}}),
                               "veg"),
                          item("m2", "chicken 65", "c1",
                               Json::array({{{"label", "regular"}, {"price", 149.75}}}), "non_veg"),
                          item("m3", "masala dosa", "c2", Json::array(), "veg")})},
            {"page", 1},
            {"totalPages", 1}};
        await(db.saveCompleteMenu(menu));
        registerSync(false);
        const QStringList counterRoutes{PageRoutes::manualBilling, PageRoutes::manualBillingMenu,
                                        PageRoutes::counterCart};
        // Only these three routes are moved into the navigator, so a test that visits another page
        // has to add that route itself.
        for (RouteDefinition &route : appRoutes())
            if (counterRoutes.contains(route.name))
                Navigator::instance().addRoute(std::move(route));
    }

    void TearDown() override
    {
        Navigator::instance().reset();
        QApplication::processEvents();
        CounterBillFixture::TearDown();
    }

    // The table picker at the width, with the bill's tables loaded.
    QWidget *openPicker(int width)
    {
        registerBill();
        // The count must match the tables saved in SetUp. EXPECT is used because ASSERT cannot
        // return from a function that has a result, so after a timeout the page is still opened.
        EXPECT_TRUE(waitUntil([&] { return bill->tableList().size() == 3 && !bill->isLoading(); }));
        WidgetTest::windowOfWidth(width)->show();
        QWidget *page = Navigator::instance().offAll(PageRoutes::manualBilling);
        settle();
        return page;
    }

    // The counter menu of table t1 at the width, with the menu loaded.
    QWidget *openMenu(int width)
    {
        openPicker(width);
        // The table is saved as "t1" but its card is found as "T1".
        tap(tableCard("T1"));
        EXPECT_TRUE(waitUntil([&] { return bill->filteredMenuList().size() == 3 && !bill->isLoading(); }));
        settle();
        return Navigator::instance().currentPage();
    }

    template <class T> QList<T *> shown(const QString &name = {}) const
    {
        // isVisible is also false when an ancestor is hidden, which leaves out pages that are kept
        // but not shown. A widget merely scrolled out of view still counts.
        QList<T *> found;
        for (T *w : Navigator::instance().root()->findChildren<T *>(name))
            if (w->isVisible())
                found << w;
        return found;
    }

    template <class T> T *shownNamed(const QString &objectName, const QString &accessibleName = {}) const
    {
        // The first match wins. A miss records a failure and returns null without ending the test,
        // so callers must cope with null, as tap does.
        for (T *w : shown<T>(objectName))
            if (accessibleName.isEmpty() || w->accessibleName() == accessibleName)
                return w;
        ADD_FAILURE() << "nothing shown named " << objectName.toStdString() << " "
                      << accessibleName.toStdString();
        return nullptr;
    }

    ManualTableCard *tableCard(const QString &name) const
    {
        return shownNamed<ManualTableCard>(QStringLiteral("manualTableCard"), name);
    }
    ManualMenuCard *menuCard(const QString &name) const
    {
        return shownNamed<ManualMenuCard>(QStringLiteral("manualMenuCard"), name);
    }

    static void tap(QWidget *w, QPoint at = {})
    {
        // The assertion leaves only tap; the calling test carries on after it.
        ASSERT_NE(w, nullptr);
        // QPoint(0, 0) counts as null, so the exact top left corner cannot be asked for: it turns
        // into the centre.
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        settle();
    }

    // Quantity by line label ("" for none), in cart order.
    QStringList cartLines() const
    {
        // Two half plates of "Paneer" read "Paneer/half=2", and one "Papad" without a variant
        // reads "Papad/=1".
        QStringList lines;
        for (const CartMenuItem &line : bill->cartItems())
            lines << line.name.value_or(QString()) + QLatin1Char('/') +
                         (line.variant ? line.variant->label.value_or(QString()) : QString()) +
                         QLatin1Char('=') + QString::number(line.quantity);
        return lines;
    }

    // As a member it exists before SetUp and outlasts TearDown, so texts are translated for as
    // long as pages can be built.
    EnglishTexts english;

    static void settle()
    {
        // processEvents alone does not deliver deferred deletes, so they are sent by hand;
        // otherwise widgets given up with deleteLater could still be found.
        QTest::qWait(30);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};
