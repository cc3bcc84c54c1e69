/*
 * Checks the texts, badges and buttons of the headers, the clock, the sync icon and its sheet, the
 * logout question and the notification icon. Pure formatting functions are called directly with
 * boundary values; widgets are built at a set window width and read again after a controller's
 * value changes. HeaderSession registers the controllers that the admin header and sync widgets
 * rely on and loads the translation table, which it empties again when the test ends. Because Get,
 * Navigator and Translator are shared, what a test registers or switches can reach the widgets it
 * builds later.
 */
#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/widgets/notification_icon_with_badge.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/common_page_header.h"
#include "gui/frame/live_clock.h"
#include "gui/frame/logout_confirmation.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/frame/sync_details_sheet.h"
#include "gui/frame/sync_icon_widget.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/translator.h"
#include "shell/guest_wiring.h"
#include "support/widget_test_support.h"
#include "sync/sync_controller.h"

#include <QLabel>
#include <QPushButton>

using namespace WidgetTest;

namespace
{

// The section titles come from the application's translation table.
struct HeaderSession {
    // Member initializers run before this body, so the three controllers already exist when the
    // table is loaded. The destructor empties the table but leaves the locale alone; a test that
    // changes the language must restore it.
    HeaderSession() { Translator::instance().setTable(AppTranslations::keys()); }
    ~HeaderSession() { Translator::instance().setTable({}); }

    // Created in the order written: sync, dashboard, then auth. The pointers are only borrowed
    // from the registry.
    SyncController *sync = Get::put(new SyncController, true);
    DashboardController *dashboard = Get::put(new DashboardController, true);
    AuthController *auth = Get::put(new AuthController(nullptr, AuthController::Routing::manual), true);

    // Makes a restaurant with nothing but its name set current, or one without a name when given
    // nullopt.
    void restaurantNamed(std::optional<QString> name)
    {
        CommonRestaurant r;
        r.name = name;
        auth->setCurrentRestaurant(r);
    }
};

// Reads the title from the label's tooltip, not from its text, so the header has to keep the whole
// title there.
QString title(QWidget *header)
{
    return named<QLabel>(header, "headerTitle")->toolTip();
}

} // namespace

TEST(LiveClock, TwelveHourClockWithEnglishMonths)
{
    // The hour has no leading zero, while day, minutes and seconds have two digits. Hour 15
    // becomes 3 PM, hour 0 becomes 12 AM and hour 12 stays 12 PM.
    const QList<std::pair<QDateTime, QString>> cases{
        {QDateTime(QDate(2025, 3, 5), QTime(15, 7, 9)), "March, 05, 2025 | 3:07:09 PM"},
        {QDateTime(QDate(2025, 1, 1), QTime(0, 5, 9)), "January, 01, 2025 | 12:05:09 AM"},
        {QDateTime(QDate(2025, 12, 31), QTime(12, 0, 0)), "December, 31, 2025 | 12:00:00 PM"},
    };
    for (const auto &[time, text] : cases)
        EXPECT_EQ(LiveClock::format(time), text);
}

TEST(AdminHeaderWidget, NamesAreCapitalisedWordByWord)
{
    // Letters after the first are lowered, so "tHE" becomes "The", and runs of spaces are kept:
    // the double space survives, and a text of spaces alone comes back unchanged.
    EXPECT_EQ(AdminHeaderWidget::capitalizeWords("tHE  spice hub"), "The  Spice Hub");
    EXPECT_EQ(AdminHeaderWidget::capitalizeWords("   "), "   ");
}

TEST(AdminHeaderWidget, FormAndTitleFollowTheWindow)
{
    HeaderSession s;
    s.dashboard->setSelectedScreen(HomeScreenType::tables);
    {
        // 1023 is the widest window that still gets the compact form and 1024 the first with the
        // full bar. The blocks end each header's life before the width changes for the next.
        windowOfWidth(1023);
        AdminHeaderWidget header;
        EXPECT_FALSE(header.isFullBar());
        EXPECT_EQ(title(&header), "Tables");
    }
    {
        windowOfWidth(1024);
        AdminHeaderWidget header;
        EXPECT_TRUE(header.isFullBar());
        // With no restaurant set the greeting falls back to "Admin".
        EXPECT_EQ(title(&header), "Welcome! Admin");
        EXPECT_EQ(header.findChild<QWidget *>("headerBackButton"), nullptr);
        // Changed while the header exists, so this also checks that the title follows the
        // controller and is not fixed at creation.
        s.restaurantNamed(QString("tHE  spice hub"));
        EXPECT_EQ(title(&header), "Welcome! The  Spice Hub");
        // At this same width a header inside an app bar stays compact: the option outweighs the
        // window.
        AdminHeaderWidget inAppBar({.inAppBar = true});
        EXPECT_FALSE(inAppBar.isFullBar());
    }
    {
        // A compact header on a wide window names the restaurant.
        windowOfWidth(1100);
        AdminHeaderWidget compact({.inAppBar = true});
        EXPECT_EQ(compact.getHeaderText(), "The  Spice Hub");
        // Without a restaurant the compact text falls back to the selected screen's name, the one
        // set at the start of the test.
        s.auth->setCurrentRestaurant(std::nullopt);
        EXPECT_EQ(compact.getHeaderText(), "Tables");
    }
}

TEST(AdminHeaderWidget, CompactBackButtonFollowsTheRoute)
{
    HeaderSession s;
    windowOfWidth(800);
    Navigator::instance().addRoute({"/TablesScreen", [] { return new QWidget; }, {}});
    Navigator::instance().addRoute({"/TableDetails", [] { return new QWidget; }, {}});
    // Leaves a single route on the stack, so there is nothing to go back to and no button is
    // expected.
    Navigator::instance().offAll("/TablesScreen");
    EXPECT_EQ(AdminHeaderWidget().findChild<QWidget *>("headerBackButton"), nullptr);
    Navigator::instance().to("/TableDetails");
    // Built only after the second route was opened, since the test expects the button to be there
    // from the start.
    AdminHeaderWidget header;
    auto *back = named<QWidget>(&header, "headerBackButton");
    header.show();
    QTest::mouseClick(back, Qt::LeftButton);
    // The click must take away just the top route.
    EXPECT_EQ(Navigator::instance().routeStack(), QStringList{"/TablesScreen"});
}

TEST(SyncIconWidget, BadgeCountsWaitingAndFailedRecords)
{
    HeaderSession s;
    struct Case {
        int pending, failed;
        QString text;
    };
    // The badge shows the sum of both counts, exact up to 9: 3 and 1 give "4", while 9 and 1 make
    // 10 and give "9+".
    for (const Case &c :
         {Case{0, 0, ""}, Case{3, 0, "3"}, Case{3, 1, "4"}, Case{9, 1, "9+"}, Case{12, 0, "9+"}})
        EXPECT_EQ(SyncIconWidget::badgeTextFor(c.pending, c.failed), c.text);

    auto *sync = Get::put(new SyncController, true);
    SyncIconWidget icon;
    sync->bindablePendingOutboxCount().setValue(3);
    EXPECT_EQ(icon.badgeText(), "3");
    EXPECT_EQ(icon.badgeColour(), QColor::fromRgba(0xFFFF9800));
    // One failed record is enough to change the badge's colour, although three are still pending.
    sync->bindableFailedOutboxCount().setValue(1);
    EXPECT_EQ(icon.badgeColour(), QColor::fromRgba(0xFFB00020));
    // While a sync runs the badge and tooltip are empty even though the counts still add up to
    // four.
    sync->setStatus(SyncStatus::syncing);
    EXPECT_EQ(icon.badgeText(), "");
    EXPECT_EQ(icon.toolTip(), "");
    // Losing the connection during that sync must replace the empty tooltip with "Offline".
    sync->applyConnectivity({QStringLiteral("none")});
    EXPECT_EQ(icon.toolTip(), "Offline");
    sync->applyConnectivity({QStringLiteral("wifi")});
    sync->setStatus(SyncStatus::synced); // a screen's read succeeded: the records still wait
    EXPECT_EQ(icon.toolTip(), "Partially synced");
}

TEST(SyncDetailsSheet, LastSyncFormatAndRows)
{
    // Day comes before month, so 5 January reads 05/01. Unlike the live clock the hour is padded
    // to two digits, 13:05 becoming 01:05 PM, and two spaces separate date and time.
    const QList<std::pair<std::optional<QDateTime>, QString>> times{
        {std::nullopt, "Never"},
        {QDateTime(QDate(2025, 1, 5), QTime(9, 4)), "05/01/2025  09:04 AM"},
        {QDateTime(QDate(2025, 1, 5), QTime(13, 5)), "05/01/2025  01:05 PM"},
        {QDateTime(QDate(2025, 1, 5), QTime(0, 30)), "05/01/2025  12:30 AM"},
    };
    for (const auto &[time, text] : times)
        EXPECT_EQ(SyncDetailsSheet::fmt(time), text);

    auto *sync = Get::put(new SyncController, true);
    SyncDetailsSheet sheet(sync);
    EXPECT_EQ(named<QLabel>(&sheet, "syncLastSynced")->text(), "Last synced: Never");
    // Before any count is known the sheet holds its no-data label.
    EXPECT_NE(sheet.findChild<QLabel *>("syncNoData"), nullptr);

    // "extra" is not a part the sheet knows and gets no row, while menu and categories are missing
    // here yet still get theirs.
    sync->bindableModuleCounts().setValue({{"tables", 4}, {"orders", 12}, {"extra", 1}});
    QApplication::processEvents();
    QStringList rows;
    // The sheet is never shown, so isVisible() would be false for every row. isHidden() tells only
    // whether a widget itself was hidden, which is why the parent is checked as well.
    for (auto *w : sheet.findChildren<QWidget *>(QRegularExpression("^syncModule_")))
        if (!w->isHidden() && w->parent() && !w->parentWidget()->isHidden())
            rows << w->objectName();
    // Every counted part is listed, in the sheet's order; a part not counted yet reads "—".
    EXPECT_EQ(rows, (QStringList{"syncModule_menu", "syncModule_orders", "syncModule_tables",
                                 "syncModule_categories"}));
    // Returns an empty string when no unhidden row has that name, which differs from the dash of a
    // row that is there but not counted.
    const auto countOf = [&sheet](const char *row) {
        for (auto *w : sheet.findChildren<QWidget *>(QString::fromLatin1(row)))
            if (!w->isHidden() && !w->parentWidget()->isHidden())
                return w->findChild<QLabel *>("count")->text();
        return QString();
    };
    EXPECT_EQ(countOf("syncModule_orders"), "12");
    EXPECT_EQ(countOf("syncModule_menu"), QString::fromUtf8("\u2014"));

    sync->setStatus(SyncStatus::syncing);
    QApplication::processEvents();
    auto *button = named<QPushButton>(&sheet, "syncNowButton");
    // While syncing the button is disabled and its caption changes, so a second sync cannot be
    // started from it.
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), QString::fromUtf8("Syncing\u2026"));
}

// Neither widget may rely on the controller still being there: both are built with it, it is then
// removed, and both are used again.
TEST(SyncIconWidget, IconAndSheetOutliveTheirController)
{
    auto *sync = Get::put(new SyncController, true);
    sync->bindablePendingOutboxCount().setValue(2);
    SyncIconWidget icon;
    SyncDetailsSheet sheet(sync);
    Get::remove<SyncController>(true);
    // Runs pending deferred deletions now; otherwise a controller released with deleteLater()
    // could still be alive during the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(icon.badgeText(), "");
    icon.show();
    icon.grab(); // paints without the controller
    // These two clicks have no expectation after them; the test passes if both handlers cope with
    // the missing controller.
    QTest::mouseClick(&icon, Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(&sheet, "syncNowButton"), Qt::LeftButton);
}

// The sync controller found that the local disk refuses its writes: the icon and the sheet say what is wrong
// (a full disk by name) until a drain stores everything again.
TEST(SyncIconWidget, LocalStoreFaultShowsOnTheIconAndTheSheet)
{
    HeaderSession s;
    auto *sync = s.sync;
    SyncIconWidget icon;
    SyncDetailsSheet sheet(sync);
    // Finds the fault text in a sheet that is never shown, again through isHidden() on the label
    // and its parent. An empty result means no fault is displayed.
    const auto faultShown = [&sheet]() -> QString {
        for (auto *label : sheet.findChildren<QLabel *>("syncLocalStoreFault"))
            if (!label->isHidden() && !label->parentWidget()->isHidden())
                return label->text();
        return {};
    };
    EXPECT_EQ(faultShown(), "");

    const QList<std::pair<LocalStoreFault, QString>> faults{
        {LocalStoreFault::notWritable, "This computer's local database cannot be written"},
        {LocalStoreFault::diskFull, "This computer's disk is full"}};
    // The second fault is set without clearing the first, so the texts must change directly from
    // one to the other. Only their openings are compared, leaving the rest of the wording free.
    for (const auto &[fault, opening] : faults) {
        sync->bindableLocalStoreFault().setValue(fault);
        QApplication::processEvents();
        EXPECT_TRUE(icon.toolTip().startsWith(opening)) << icon.toolTip().toStdString();
        EXPECT_TRUE(faultShown().startsWith(opening)) << faultShown().toStdString();
    }

    // Clearing the fault must both restore the normal tooltip and remove the line from the sheet.
    sync->bindableLocalStoreFault().setValue(LocalStoreFault::none);
    QApplication::processEvents();
    EXPECT_EQ(icon.toolTip(), "Synced");
    EXPECT_EQ(faultShown(), "");
}

// Signing out leaves the restaurant's unsent bills and changes on this computer: the question says how many
// wait (sent at the next sign-in) and how many failed (sent only when retried), in the singular for one.
TEST(LogoutConfirmation, TheQuestionCountsWaitingAndFailedWrites)
{
    HeaderSession s;
    const QString ask = "Are you sure you want to log out?";
    // Each of these parts ends with a space, so they can be joined in front of the closing
    // question without adding a separator.
    const QString oneWaiting =
        "1 bill or change has not reached the server yet. It stays on this computer and "
        "is sent when this restaurant signs in again. ";
    const QString twoWaiting =
        "2 bills or changes have not reached the server yet. They stay on this computer "
        "and are sent when this restaurant signs in again. ";
    const QString oneFailed =
        "1 bill or change failed to sync. It stays on this computer but is not sent on "
        "its own: after this restaurant signs in again, choose Retry on it to send it. ";
    const QString twoFailed =
        "2 bills or changes failed to sync. They stay on this computer but are not sent "
        "on their own: after this restaurant signs in again, choose Retry on each to "
        "send it. ";
    // Each case is waiting, failed and the whole expected text. A count of 0 adds no sentence,
    // waiting comes before failed, and each sentence picks singular or plural from its own count:
    // 1 and 2 give the singular waiting sentence followed by the plural failed one.
    const QList<std::tuple<int, int, QString>> cases{{0, 0, ask},
                                                     {1, 0, oneWaiting + ask},
                                                     {2, 0, twoWaiting + ask},
                                                     {0, 1, oneFailed + ask},
                                                     {0, 2, twoFailed + ask},
                                                     {1, 2, oneWaiting + twoFailed + ask},
                                                     {2, 1, twoWaiting + oneFailed + ask}};
    for (const auto &[waiting, failed, question] : cases) {
        s.sync->bindablePendingOutboxCount().setValue(waiting);
        s.sync->bindableFailedOutboxCount().setValue(failed);
        EXPECT_EQ(LogoutConfirmation::question(), question) << waiting << " waiting, " << failed << " failed";
    }
}

// The Hindi question agrees in number with its count too.
TEST(LogoutConfirmation, TheHindiQuestionAgreesInNumber)
{
    HeaderSession s;
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    // Just one count is non-zero in each case, so the question must open with that count's
    // sentence, and only this opening is compared.
    const QList<std::tuple<int, int, QString>> cases{{1, 0, "1 बिल या बदलाव अभी सर्वर तक नहीं पहुँचा है।"},
                                                     {2, 0, "2 बिल या बदलाव अभी सर्वर तक नहीं पहुँचे हैं।"},
                                                     {0, 1, "1 बिल या बदलाव सिंक नहीं हो सका।"},
                                                     {0, 2, "2 बिल या बदलाव सिंक नहीं हो सके।"}};
    for (const auto &[waiting, failed, opening] : cases) {
        s.sync->bindablePendingOutboxCount().setValue(waiting);
        s.sync->bindableFailedOutboxCount().setValue(failed);
        EXPECT_TRUE(LogoutConfirmation::question().startsWith(opening))
            << LogoutConfirmation::question().toStdString();
    }
    // HeaderSession does not reset the locale, so without this line later tests would run in
    // Hindi.
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

TEST(NotificationIconWithBadge, BadgeTextAndSharedController)
{
    // 99 is the last number shown exactly; 100 becomes "99+".
    for (const auto &[unread, text] : QList<std::pair<int, QString>>{{0, ""}, {99, "99"}, {100, "99+"}})
        EXPECT_EQ(NotificationIconWithBadge::badgeTextFor(unread), text);
    NotificationIconWithBadge first(GuestWiring::guestReach(), {});
    NotificationIconWithBadge second(GuestWiring::guestReach(), {});
    EXPECT_EQ(first.controller(), second.controller());
    EXPECT_FALSE(first.isConnected());
    EXPECT_EQ(first.toolTip(), "Connecting to Live Updates...");
    // Set through the first icon and read from the second, which shows that they share one
    // controller and that its changes reach both.
    first.controller()->setUnreadCount(100);
    EXPECT_EQ(second.badgeText(), "99+");
}

TEST(CommonPageHeader, ButtonsFollowTheirActions)
{
    struct Case {
        bool showSave, withSave, withDelete;
        bool saveShown, deleteShown;
    };
    // Save needs both the flag and a callback: the first two rows each lack one of them and expect
    // no button. Delete depends on its callback alone.
    const QList<Case> cases{
        {false, true, false, false, false},
        {true, false, false, false, false},
        {true, true, true, true, true},
    };
    for (const Case &c : cases) {
        CommonPageHeader header(
            {.title = "Edit Table",
             .onSave = c.withSave ? std::function<void()>([] {}) : std::function<void()>(),
             .showSave = c.showSave,
             .onDelete = c.withDelete ? std::function<void()>([] {}) : std::function<void()>()});
        EXPECT_EQ(header.findChild<QWidget *>("pageHeaderSave") != nullptr, c.saveShown);
        EXPECT_EQ(header.findChild<QWidget *>("pageHeaderDelete") != nullptr, c.deleteShown);
        // Positions mean something only once the header has a size and its layout has run, hence
        // the resize, the show and the event pass before x() is compared.
        header.resize(900, 60);
        header.show();
        QApplication::processEvents();
        auto *close = named<QWidget>(&header, "pageHeaderClose");
        if (c.deleteShown) {
            EXPECT_LT(header.findChild<QWidget *>("pageHeaderDelete")->x(), close->x());
        }
    }
}

TEST(SubScreenAppBar, ActionsReplaceBadgeAndSave)
{
    auto *mine = new QLabel("mine");
    // A save callback and the printer badge are both asked for here, yet giving any actions
    // suppresses them.
    SubScreenAppBar withActions(
        {.title = "Order", .onSave = [] {}, .actions = {mine}, .showPrinterBadge = true});
    EXPECT_EQ(withActions.findChild<QWidget *>("printerStatusBadge"), nullptr);
    EXPECT_EQ(withActions.findChild<QWidget *>("subScreenSave"), nullptr);
    // The same options without actions, which proves that it was the actions that removed the
    // badge and the save button.
    SubScreenAppBar plain({.title = "Order", .onSave = [] {}, .showPrinterBadge = true});
    EXPECT_NE(plain.findChild<QWidget *>("printerStatusBadge"), nullptr);
    EXPECT_NE(plain.findChild<QWidget *>("subScreenSave"), nullptr);
}
