// The guest's notifications: the cached page and count first, then the backend's; paging; the read mark
// shown at once and undone when the backend refuses it; deletion only after the guest confirms in the dialog
// and the backend agrees; the bell's count; ids sent as one path segment.

#include "guest_fixture.h"

#include "core/models/response_model/invoice/user_invoice_details_response.h"
#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/view/user_notification_screen.h"
#include "features/tunzo_user/widgets/notification_card.h"
#include "features/tunzo_user/widgets/notification_icon_with_badge.h"
#include "gui/kit/app_desktop_pagination.h"
#include "gui/kit/icon_view.h"
#include "services/local_db_service/local_database_service.h"
#include "session/session_state.h"
#include "shell/guest_wiring.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

// Runs the notification controller, the list screen, its cards and the bell against scripted
// backend replies, then compares controller state, visible widgets and captured requests. The
// Notifications fixture registers a controller with loadWhenReady off, so its tests start the
// loads themselves. NotificationScreen reuses that controller, opens the screen on it and waits
// for the cards to appear. Replies are scripted by method and path before the action that needs
// them, and scripting the same path again changes the next answer. Screens live inside the test
// bodies, so they are gone before the controller is removed.
const QString kNoticeHistory = QStringLiteral("/api/public/notifications/history");
const QString kNoticeCount = QStringLiteral("/api/public/notifications/unread-count");

// The id is pasted in unescaped and also forms the title and body, so it must not hold quotes or
// backslashes. "_id" comes first, directly followed by its comma; the test for a notification
// without an id cuts out exactly that piece.
QByteArray noticeJson(const char *id, bool read, const char *type = "order")
{
    return QByteArrayLiteral(R"({"_id":")") + id + R"(","mobileNumber":"9876543210","title":"Title )" + id +
           R"(","body":"Body )" + id + R"(","type":")" + type + R"(","isRead":)" + (read ? "true" : "false") +
           R"(,"createdAt":"2026-12-01T10:30:00.000Z"})";
}

// An empty pagination text leaves the member out altogether instead of sending an empty one, which
// is how an answer without paging is made. The pointer is dereferenced, so it must not be null. An
// empty item list gives "data":[].
ScriptedReply noticePage(QList<QByteArray> items, const char *pagination = "")
{
    QByteArray body = R"({"success":true,"message":"ok","data":[)" + items.join(',') + "]";
    if (*pagination)
        body += QByteArrayLiteral(R"(,"pagination":)") + pagination;
    return jsonReply(200, body + "}");
}

ScriptedReply unreadReply(int count)
{
    return jsonReply(200, R"({"success":true,"message":"ok","data":{"unreadCount":)" +
                              QByteArray::number(count) + "}}");
}

// Folds order, ids and read marks into one list, so a single comparison checks all three: an
// unread n1 and a read n2 give "n1", "n2(read)". A notification without an id becomes an empty
// entry and is not skipped.
QStringList noticeIds(const NotificationController &c)
{
    QStringList ids;
    for (const NotificationItem &item : c.notifications.value())
        ids << item.id.value_or(QString()) + (item.isRead == true ? QStringLiteral("(read)") : QString());
    return ids;
}

class Notifications : public GuestFixture
{
protected:
    void SetUp() override
    {
        GuestFixture::SetUp();
        controller = Get::put(new NotificationController({.api = api.get(), .loadWhenReady = false}), true);
    }

    void TearDown() override
    {
        // Navigator and SessionState are shared instances that outlive a test. A dialog left open,
        // as the swipe test does, or the staff mode set in the paging test would otherwise carry
        // over into the next one.
        Navigator::instance().reset();
        Get::remove<NotificationController>(true);
        SessionState::instance().reset();
        GuestFixture::TearDown();
    }

    // Scripts the history and the count together, since refreshAll() asks for both in guest mode.
    // The unread number is independent of the items' read flags, so a test can choose a count that
    // could not have been worked out from the list.
    void serve(QList<QByteArray> items, int unread, const char *pagination = "")
    {
        server.reply("GET", kNoticeHistory, noticePage(std::move(items), pagination));
        server.reply("GET", kNoticeCount, unreadReply(unread));
    }

    // Refers to the controller registered with Get. A test that removes that registration must set
    // this again before using it.
    NotificationController *controller = nullptr;
};

// The first page and the count are cached per mobile number; offline, the cached copy is what is shown, and a
// page other than the first is neither fetched offline nor cached.
TEST_F(Notifications, CacheThenServerForTheFirstPageOnly)
{
    // Three notifications at two per page make two pages, so the second page below holds just n3.
    serve({noticeJson("n1", false), noticeJson("n2", true)}, 1,
          R"({"page":1,"limit":2,"totalPages":2,"totalNotifications":3})");
    await(controller->refreshAll());
    EXPECT_EQ(noticeIds(*controller), (QStringList{"n1", "n2(read)"}));
    EXPECT_EQ(controller->unreadCount(), 1);
    EXPECT_EQ(controller->totalPages.value(), 2);
    EXPECT_EQ(controller->totalNotifications.value(), 3);
    EXPECT_EQ(controller->limit.value(), 2);
    const QUrlQuery query = server.requestsTo(kNoticeHistory).last().query;
    EXPECT_EQ(query.queryItemValue("mobileNumber"), kMobile);
    EXPECT_EQ(query.queryItemValue("page"), "1");

    // The reply is found by path without regard to the query, so the list alone would not prove
    // which page was asked for; the captured query is checked for that.
    server.reply("GET", kNoticeHistory,
                 noticePage({noticeJson("n3", false)},
                            R"({"page":2,"limit":2,"totalPages":2,"totalNotifications":3})"));
    // This call gives nothing to await, so the test waits for the new list instead.
    controller->onPageChanged(2);
    ASSERT_TRUE(waitUntil([&] { return noticeIds(*controller) == QStringList{"n3"}; }));
    EXPECT_EQ(server.requestsTo(kNoticeHistory).last().query.queryItemValue("page"), "2");

    // A fresh controller offline: the cached first page and count, no request, no error.
    Get::remove<NotificationController>(true);
    // The connection goes before the new controller is created, so whatever that controller shows
    // can come only from what was saved earlier.
    goOffline();
    server.clearRequests();
    controller = Get::put(new NotificationController({.api = api.get(), .loadWhenReady = false}), true);
    await(controller->refreshAll());
    // The page shown last was n3. Getting n1 and n2 back proves that the second page did not
    // overwrite the cached first one.
    EXPECT_EQ(noticeIds(*controller), (QStringList{"n1", "n2(read)"}));
    EXPECT_EQ(controller->unreadCount(), 1);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(feedback->messages.isEmpty());
    // The page is set directly so that the next load asks for the second page while offline.
    // Nothing is sent, and the loading flag must still end up false.
    controller->currentPage = 2;
    await(controller->getNotificationHistory());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(controller->isLoading.value());
}

// An answer without paging keeps the paging values; without a stored mobile nothing is asked; in staff mode
// the history loads and the count is left alone.
TEST_F(Notifications, PagingKeptMobileRequiredAndStaffModeCount)
{
    // 41 notifications at 20 per page give 3 pages. The next answer carries no paging, so 3 and 41
    // can only be the values kept from here.
    serve({noticeJson("n1", false)}, 4, R"({"page":1,"limit":20,"totalPages":3,"totalNotifications":41})");
    await(controller->refreshAll());
    serve({noticeJson("n2", false)}, 4);
    await(controller->getNotificationHistory());
    EXPECT_EQ(noticeIds(*controller), QStringList{"n2"});
    EXPECT_EQ(controller->totalPages.value(), 3);
    EXPECT_EQ(controller->totalNotifications.value(), 41);

    // Staff mode here means that an admin home exists and customer mode is off.
    SessionState::instance().setHasAdminHome(true);
    SessionState::instance().setCustomerMode(false);
    server.clearRequests();
    // The backend would now answer 9, so a count that stays at 4 shows it was not loaded again.
    serve({noticeJson("n9", false)}, 9);
    await(controller->refreshAll());
    EXPECT_EQ(noticeIds(*controller), QStringList{"n9"});
    EXPECT_EQ(controller->unreadCount(), 4);
    EXPECT_TRUE(server.requestsTo(kNoticeCount).isEmpty());

    // With an empty number stored, refreshing, marking and deleting must each finish without a
    // request, even though n9 is in the list.
    StorageService().setUserInfo({QStringLiteral("Asha"), QString()});
    server.clearRequests();
    await(controller->refreshAll());
    await(controller->markAsRead(QStringLiteral("n9")));
    await(controller->deleteNotification(QStringLiteral("n9")));
    EXPECT_TRUE(server.requests().isEmpty());
}

// The read mark shows at once; the backend's refusal undoes it without telling the guest, its acceptance
// reloads the count. A notification already read is marked again.
TEST_F(Notifications, OptimisticReadMarkRolledBackOnFailure)
{
    serve({noticeJson("n1", false), noticeJson("n2", true)}, 1);
    await(controller->refreshAll());
    const QString readPath = QStringLiteral("/api/public/notifications/n1/read");

    server.reply("PATCH", readPath, ScriptedReply{500, R"({"message":"down"})", {}, 150, false});
    // A QCoro task starts running as soon as it is called and goes on until it first has to wait.
    // The mark can therefore be checked here, before the answer is awaited.
    QCoro::Task<void> refused = controller->markAsRead(QStringLiteral("n1"));
    EXPECT_EQ(noticeIds(*controller), (QStringList{"n1(read)", "n2(read)"}))
        << "shown read before the answer";
    // A task can be moved but not copied, hence the move into await().
    await(std::move(refused));
    // Only n1 goes back to unread; n2 was read before and must keep its mark.
    EXPECT_EQ(noticeIds(*controller), (QStringList{"n1", "n2(read)"}));
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_TRUE(feedback->errors.empty());

    server.reply("PATCH", readPath, jsonReply(200, R"({"success":true,"message":"ok"})"));
    server.reply("GET", kNoticeCount, unreadReply(0));
    await(controller->markAsRead(QStringLiteral("n1")));
    EXPECT_EQ(noticeIds(*controller), (QStringList{"n1(read)", "n2(read)"}));
    EXPECT_EQ(controller->unreadCount(), 0);
    const CapturedRequest patch = server.requestsTo(readPath).last();
    // The number travels in the body of the PATCH, whereas the deletion sends it in the query.
    // Both sides are compared as parsed JSON, so spacing does not matter.
    EXPECT_EQ(Json::parse(patch.body.toStdString()), Json({{"mobileNumber", "9876543210"}}));

    server.reply("PATCH", QStringLiteral("/api/public/notifications/n2/read"),
                 jsonReply(200, R"({"success":true})"));
    // 7 differs from the 0 loaded just before, so seeing it proves that a new count was fetched.
    server.reply("GET", kNoticeCount, unreadReply(7));
    await(controller->markAsRead(QStringLiteral("n2")));
    EXPECT_EQ(controller->unreadCount(), 7) << "an already read notification reloads the count too";
}

// Notification and invoice ids reach the backend as one percent-encoded path segment.
TEST_F(Notifications, IdsAreOnePathSegment)
{
    // Holds the characters that would otherwise split a path or begin a query or fragment. The
    // slash becomes %2F, the question mark %3F, the equals sign %3D and the hash %23, while the
    // dots stay as they are.
    const QString id = QStringLiteral("../history?x=1#y");
    server.reply("PATCH", QStringLiteral("/api/public/notifications/..%2Fhistory%3Fx%3D1%23y/read"),
                 jsonReply(200, R"({"success":true})"));
    server.reply("DELETE", QStringLiteral("/api/public/notifications/..%2Fhistory%3Fx%3D1%23y"),
                 jsonReply(200, R"({"success":true})"));
    server.reply("GET", kNoticeCount, unreadReply(0));
    // This test loads no history, so both calls also have to send their request for an id that was
    // not loaded into the list.
    await(controller->markAsRead(id));
    await(controller->deleteNotification(id));
    server.reply("GET", QStringLiteral("/api/user/invoice/..%2Fhistory%3Fx%3D1%23y"),
                 jsonReply(200, R"({"success":true})"));
    // The scripted answer carries no invoice data, so reading it may throw. The request has been
    // captured by then, and the paths are checked below.
    try {
        await(api->getUserInvoicesDetails(id));
    } catch (const std::exception &) {
        // Only the path matters here.
    }
    QStringList paths;
    for (const CapturedRequest &r : server.requests())
        paths << QString::fromLatin1(r.method) + u' ' + r.path;
    EXPECT_TRUE(paths.contains("PATCH /api/public/notifications/..%2Fhistory%3Fx%3D1%23y/read"))
        << paths.join(u'\n').toStdString();
    EXPECT_TRUE(paths.contains("GET /api/user/invoice/..%2Fhistory%3Fx%3D1%23y"))
        << paths.join(u'\n').toStdString();
    EXPECT_TRUE(paths.contains("DELETE /api/public/notifications/..%2Fhistory%3Fx%3D1%23y"))
        << paths.join(u'\n').toStdString();
}

// Adds the screen to the controller fixture. Tests hold the screen in a local unique_ptr, so it is
// destroyed before TearDown removes the controller it was given by reference.
class NotificationScreen : public Notifications
{
protected:
    // The caller takes ownership of the returned screen. The default width lies above the 1024 at
    // which the pager is expected, so tests that pass no width get the wide layout.
    UserNotificationScreen *openScreen(int width = 1280)
    {
        auto *screen = new UserNotificationScreen(*controller, GuestWiring::guestReach());
        WidgetTest::showIn(screen, width);
        return screen;
    }

    // Fetched anew for each check instead of being kept, because a changed list may bring other
    // card widgets.
    QList<NotificationCard *> cards(QWidget *screen)
    {
        QList<NotificationCard *> shown;
        for (auto *card : screen->findChildren<NotificationCard *>())
            if (card->isVisible())
                shown << card;
        return shown;
    }

    // Dialogs are looked for under the navigator's root, not under the screen. The result is null
    // while no such button is visible, and the waits below rely on that.
    QPushButton *dialogButton(const char *name)
    {
        return WidgetTest::visibleChild<QPushButton>(Navigator::instance().root(), QString::fromLatin1(name));
    }
};

// The delete button is a red bin named for what it does.
TEST_F(NotificationScreen, DeleteButtonIsARedBinSaidAsDelete)
{
    serve({noticeJson("n1", false)}, 1);
    std::unique_ptr<UserNotificationScreen> screen(openScreen());
    ASSERT_TRUE(waitUntil([&] { return cards(screen.get()).size() == 1; }));
    auto *remove = cards(screen.get()).first()->findChild<QToolButton *>("notificationDelete");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->accessibleName(), "Delete");
    const QColor red = AppTheme::withOpacity(AppTheme::errorRed, 0.7);
    // The images are compared pixel by pixel, so both have to be drawn at 24 with the same red at
    // 0.7 opacity.
    EXPECT_EQ(remove->icon().pixmap(24, 24).toImage(),
              AppIcons::pixmap(AppIcon::deleteBin, red, 24).toImage());
}

// Delete asks first: "Cancel" keeps the notification and sends nothing; "Delete" sends the deletion, and the
// card goes once the backend confirms, with the guest told; a refusal (success false) changes nothing.
TEST_F(NotificationScreen, DeleteAsksAndFollowsTheBackend)
{
    serve({noticeJson("n1", false), noticeJson("n2", true)}, 1);
    std::unique_ptr<UserNotificationScreen> screen(openScreen());
    ASSERT_TRUE(waitUntil([&] { return cards(screen.get()).size() == 2; }));
    const QString deletePath = QStringLiteral("/api/public/notifications/n1");

    QTest::mouseClick(cards(screen.get()).first()->findChild<QToolButton *>("notificationDelete"),
                      Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialogButton("confirmationCancel") != nullptr; }));
    EXPECT_EQ(dialogButton("confirmationConfirm")->text(), "Delete");
    QTest::mouseClick(dialogButton("confirmationCancel"), Qt::LeftButton);
    // The first dialog must be gone before the next click, or its buttons could be mistaken for
    // those of the second one.
    ASSERT_TRUE(waitUntil([&] { return !Navigator::instance().isDialogOpen(); }));
    EXPECT_TRUE(server.requestsTo(deletePath).isEmpty());

    // The status is 200 and only the body says no, so this checks that the controller reads the
    // success field and not just the status.
    server.reply("DELETE", deletePath, jsonReply(200, R"({"success":false,"message":"no"})"));
    QTest::mouseClick(cards(screen.get()).first()->findChild<QToolButton *>("notificationDelete"),
                      Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialogButton("confirmationConfirm") != nullptr; }));
    QTest::mouseClick(dialogButton("confirmationConfirm"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(deletePath).size() == 1; }));
    // The expected result is that nothing changes, which cannot be waited for. Once the request
    // has arrived, a short pause gives a wrong removal time to show.
    QTest::qWait(50);
    EXPECT_EQ(noticeIds(*controller), (QStringList{"n1", "n2(read)"}));
    EXPECT_TRUE(feedback->messages.isEmpty());

    server.reply("DELETE", deletePath, jsonReply(200, R"({"success":true,"message":"deleted"})"));
    server.reply("GET", kNoticeCount, unreadReply(0));
    QTest::mouseClick(cards(screen.get()).first()->findChild<QToolButton *>("notificationDelete"),
                      Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialogButton("confirmationConfirm") != nullptr; }));
    QTest::mouseClick(dialogButton("confirmationConfirm"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return cards(screen.get()).size() == 1; }));
    EXPECT_EQ(noticeIds(*controller), QStringList{"n2(read)"});
    EXPECT_EQ(server.requestsTo(deletePath).last().query.queryItemValue("mobileNumber"), kMobile);
    EXPECT_EQ(feedback->messages, QStringList{NotificationController::kDeletedMessage});
    // The count comes from a request of its own, so it may arrive after the card has gone.
    EXPECT_TRUE(waitUntil([&] { return controller->unreadCount() == 0; }));
}

// A notification the backend sent without an id cannot be deleted: the guest is told so in words, and
// nothing is sent.
TEST_F(NotificationScreen, DeletingOneWithoutAnIdSaysItCannot)
{
    QByteArray nameless = noticeJson("n1", false);
    // Cuts the id and its comma out of the text, which leaves a valid object. It matches the exact
    // spelling noticeJson() produces, so a change there has to be repeated here.
    nameless.replace(R"("_id":"n1",)", "");
    serve({nameless}, 1);
    std::unique_ptr<UserNotificationScreen> screen(openScreen());
    ASSERT_TRUE(waitUntil([&] { return cards(screen.get()).size() == 1; }));
    // Taken after the card has appeared and before the click, so a deletion being sent would raise
    // the number.
    const int requestsBefore = int(server.requests().size());

    QTest::mouseClick(cards(screen.get()).first()->findChild<QToolButton *>("notificationDelete"),
                      Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialogButton("confirmationConfirm") != nullptr; }));
    QTest::mouseClick(dialogButton("confirmationConfirm"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
    // The guest gets the translated text as an ordinary message; the error list stays empty.
    EXPECT_EQ(feedback->messages, QStringList{trKey(QStringLiteral("notificationCannotBeDeleted"))});
    EXPECT_TRUE(feedback->errors.empty());
    EXPECT_EQ(server.requests().size(), requestsBefore);
    EXPECT_EQ(cards(screen.get()).size(), 1);
}

// A swipe from the right past its share of the card asks the same question; a short one is neither a delete
// nor a tap.
TEST_F(NotificationScreen, SwipeTowardsTheStartAsksToDelete)
{
    serve({noticeJson("n1", true)}, 0);
    std::unique_ptr<UserNotificationScreen> screen(openScreen());
    ASSERT_TRUE(waitUntil([&] { return cards(screen.get()).size() == 1; }));
    NotificationCard *card = cards(screen.get()).first();
    // Starts 20 pixels inside the right edge at half height; the distance is subtracted from x, so
    // the swipe runs to the left.
    const QPoint from(card->width() - 20, card->height() / 2);
    auto swipe = [&](int distance) {
        QTest::mousePress(card, Qt::LeftButton, {}, from);
        // The move is built by hand so that it reports the left button as held. As usual for a
        // move event, the button that caused it is NoButton and the held one stands in the second
        // button argument.
        QMouseEvent move(QEvent::MouseMove, QPointF(from - QPoint(distance, 0)),
                         card->mapToGlobal(QPointF(from - QPoint(distance, 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(card, &move);
        QTest::mouseRelease(card, Qt::LeftButton, {}, from - QPoint(distance, 0));
    };
    // On a card 400 wide this is a swipe of 80 and the later one is 200, so the share that
    // triggers the question must lie between a fifth and a half.
    swipe(card->width() / 5);
    QTest::qWait(20);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    // A release taken for a tap would send this PATCH although n1 is already read, because read
    // notifications are marked again too.
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/public/notifications/n1/read")).isEmpty());
    swipe(card->width() / 2);
    EXPECT_TRUE(waitUntil([&] { return dialogButton("confirmationConfirm") != nullptr; }));
}

// A tap marks the notification read; its card then shows it read.
TEST_F(NotificationScreen, TapMarksRead)
{
    serve({noticeJson("n1", false)}, 1);
    std::unique_ptr<UserNotificationScreen> screen(openScreen());
    ASSERT_TRUE(waitUntil([&] { return cards(screen.get()).size() == 1; }));
    EXPECT_TRUE(cards(screen.get()).first()->isUnread());
    server.reply("PATCH", QStringLiteral("/api/public/notifications/n1/read"),
                 jsonReply(200, R"({"success":true})"));
    server.reply("GET", kNoticeCount, unreadReply(0));
    QTest::mouseClick(cards(screen.get()).first(), Qt::LeftButton, {}, QPoint(30, 20));
    // The size is checked before first(), which must not be called on an empty list, and the card
    // is looked up again because the reload may have replaced it.
    ASSERT_TRUE(waitUntil(
        [&] { return cards(screen.get()).size() == 1 && !cards(screen.get()).first()->isUnread(); }));
    EXPECT_TRUE(waitUntil([&] { return controller->unreadCount() == 0; }));
}

// With two pages the pager shows on a wide window only; without notifications the empty state.
TEST_F(NotificationScreen, PagerOnWideWindowsAndEmptyState)
{
    // One width on each side of the limit of 1024: 1280 must show the pager and 600 must not. 25
    // notifications at 20 per page give the two pages.
    for (const int width : {1280, 600}) {
        SCOPED_TRACE(width);
        serve({noticeJson("n1", false)}, 1,
              R"({"page":1,"limit":20,"totalPages":2,"totalNotifications":25})");
        std::unique_ptr<UserNotificationScreen> screen(openScreen(width));
        // The controller is shared by both rounds, so in the second one the page total is already
        // 2 and it is the card that shows the screen has filled.
        ASSERT_TRUE(waitUntil(
            [&] { return controller->totalPages.value() == 2 && cards(screen.get()).size() == 1; }));
        QApplication::processEvents();
        // A pager that exists but is hidden is accepted on the narrow window; visibility is what
        // counts.
        const bool shown = std::ranges::any_of(screen->findChildren<AppDesktopPagination *>(),
                                               [](QWidget *w) { return w->isVisible(); });
        EXPECT_EQ(shown, width >= 1024);
    }
    // The earlier rounds left a first page with one notification behind, so the empty answer also
    // has to replace what was there.
    serve({}, 0, R"({"page":1,"limit":20,"totalPages":0,"totalNotifications":0})");
    std::unique_ptr<UserNotificationScreen> screen(openScreen());
    ASSERT_TRUE(
        waitUntil([&] { return WidgetTest::visibleChild(screen.get(), "notificationsEmpty") != nullptr; }));
    auto *bell = WidgetTest::visibleChild(screen.get(), "notificationsEmpty")->findChild<IconView *>();
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->icon(), AppIcon::bellOff);
    EXPECT_EQ(bell->colour(), AppTheme::withOpacity(AppTheme::grey, 0.5));
    EXPECT_EQ(bell->size(), QSize(80, 80));
}

// The type decides the avatar, in any letter case.
TEST(NotificationCardLook, TypeDecidesIconAndColour)
{
    struct Case {
        std::optional<QString> type;
        AppIcon icon;
        QRgb colour;
    };
    // The mixed spellings check that letter case is ignored. An unknown type such as "promo" and a
    // missing one both fall back to the green bell. The colours are written with full opacity in
    // the leading FF, because rgba() includes the alpha.
    const Case cases[] = {
        {QStringLiteral("order"), AppIcon::shoppingBag, 0xFF2E7D32},
        {QStringLiteral("Payment"), AppIcon::creditCard, 0xFF2196F3},
        {QStringLiteral("ALERT"), AppIcon::warning, 0xFFB00020},
        {QStringLiteral("success"), AppIcon::checkCircle, 0xFF2E7D32},
        {QStringLiteral("cancelled"), AppIcon::cancel, 0xFFB00020},
        {QStringLiteral("promo"), AppIcon::bell, 0xFF2E7D32},
        {std::nullopt, AppIcon::bell, 0xFF2E7D32},
    };
    for (const Case &c : cases) {
        // lookOf() is static, so this test needs no fixture, controller or card.
        const NotificationCard::TypeLook look = NotificationCard::lookOf(c.type);
        EXPECT_EQ(look.icon, c.icon) << c.type.value_or("none").toStdString();
        EXPECT_EQ(look.colour.rgba(), c.colour) << c.type.value_or("none").toStdString();
    }
}

// The bell shows the unread count the controller loaded (cached, then the backend's), "99+" above 99.
TEST_F(Notifications, BellShowsTheUnreadCount)
{
    // Stores a count of 3 for the guest's number in the same shape as the backend's answer. It has
    // to be there before the bell is created, as the bell shows it first.
    await(LocalDatabaseService::instance().saveNotificationCount(Json::parse(R"({"data":{"unreadCount":3}})"),
                                                                 kMobile));
    server.reply("GET", kNoticeCount,
                 ScriptedReply{200, R"({"success":true,"data":{"unreadCount":120}})", {}, 200, false});
    NotificationIconWithBadge bell(GuestWiring::guestReach(), {});
    // Seeing "3" before "99+" proves the order, cached count first and backend second; 120 is
    // above 99 and is therefore shortened.
    EXPECT_TRUE(waitUntil([&] { return bell.badgeText() == "3"; }));
    EXPECT_TRUE(waitUntil([&] { return bell.badgeText() == "99+"; }));
    server.reply("GET", kNoticeCount, unreadReply(0));
    // The count is loaded through the controller the bell itself uses. Zero must give an empty
    // badge text, not "0".
    await(bell.controller()->getUnreadNotificationCount());
    EXPECT_EQ(bell.badgeText(), "");
}

} // namespace
