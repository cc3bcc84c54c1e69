// The staff screens against the demo backend: an administrator opens a seeded account and updates it
// without a change. The person keeps the name the list shows, and the account's demo log-in still works.

#include "staff_fixture.h"

#include "features/admin/staff/view/add_edit_waiter_screen.h"
#include "features/admin/staff/view/waiters_screen_desktop.h"
#include "features/admin/staff/widgets/waiter_card.h"
#include "support/fake_backend.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace WidgetTest;

namespace
{

// The demo's seeded accounts: their id, the person's name and the README's log-in.
struct DemoAccount {
    const char *id;
    // Differs from the user name in both rows, so a form filled with the log-in instead of the
    // person's name fails the checks.
    const char *name;
    const char *username;
    const char *password;
};

const DemoAccount kDemoAccounts[] = {
    {"665f00000000000000000103", "Meera Manager", "manager", "manager1234"},
    {"665f00000000000000000102", "Ravi Waiter", "waiter", "waiter1234"},
};

QString signInToken(FakeBackend &backend, const char *username, const char *password)
{
    // No answer and an answer without a token both end as an empty string, so callers need only
    // isEmpty() to tell whether the log-in worked.
    const std::optional<Json> answer =
        backend.post(QStringLiteral("/api/auth/login"), Json{{"username", username}, {"password", password}});
    return answer && answer->contains("token") ? QString::fromStdString((*answer)["token"].get<std::string>())
                                               : QString();
}

QString shownName(const QWidget *view, const QString &id)
{
    // The cards are searched anew on each call, since a reload may change them. An id without a
    // card gives an empty string, which matches neither demo name.
    for (WaiterCard *card : view->findChildren<WaiterCard *>())
        if (card->property("waiterId").toString() == id)
            return named<QLabel>(card, "waiterName")->text();
    return {};
}

} // namespace

class StaffOnDemoBackend : public StaffFixture
{
protected:
    void SetUp() override
    {
        // The base set-up signs a1 in as the session's administrator; the token fetched below only
        // serves the demo client's requests.
        StaffFixture::SetUp();
        ASSERT_TRUE(backend.start());
        const QString token = signInToken(backend, "demo", "demo1234");
        // A fatal failure in SetUp() keeps the test body from running, so the test never works
        // with an empty token.
        ASSERT_FALSE(token.isEmpty());
        demoClient = new HttpClient(HttpClient::Options{.baseUrl = backend.baseUrl()}, &backend);
        demoClient->setTokenReader([token] { return token; });
        // putController() is not used here, because its client talks to the loopback server and
        // not to the demo backend.
        controller = Get::put(new WaiterManagementController(demoClient));
        ASSERT_TRUE(
            waitUntil([this] { return !controller->isLoading() && !controller->waiters().isEmpty(); }));
    }

    FakeBackend backend;
    HttpClient *demoClient = nullptr;
};

TEST_F(StaffOnDemoBackend, AnUnchangedUpdateKeepsThePersonsNameAndTheDemoLogIn)
{
    for (const DemoAccount &account : kDemoAccounts) {
        SCOPED_TRACE(account.username);
        const QString id = QString::fromLatin1(account.id);
        // A new panel for each account means the searches below cannot find a card or form of the
        // round before.
        WaitersScreenDesktop panel(true);
        showIn(&panel, 1200);
        EXPECT_EQ(shownName(&panel, id), account.name);
        WaiterCard *card = nullptr;
        for (WaiterCard *shown : panel.findChildren<WaiterCard *>())
            if (shown->property("waiterId").toString() == id)
                card = shown;
        ASSERT_NE(card, nullptr);
        named<QToolButton>(card, "waiterEdit")->click();
        // Pending events are run so that the form is in place before it is looked up.
        QApplication::processEvents();
        auto *form = panel.findChild<AddEditWaiterScreen *>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(named<QLineEdit>(form, "staffNameEdit")->text(), account.name);
        named<QPushButton>(form, "staffFormSave")->click();
        ASSERT_TRUE(waitUntil([&] { return !panel.isFormShown(); }));

        // The path ends in the account's id, so each round counts its own update only, although
        // the backend serves both rounds.
        const Json updates =
            backend.requests(QStringLiteral("PUT"), QStringLiteral("/api/restaurant/waiters/") + id);
        ASSERT_EQ(updates.size(), 1u) << updates.dump();
        EXPECT_EQ(updates[0]["body"]["name"], account.name);
        // The name is the same before and after the reload, so it proves little alone; the load
        // must have ended too, which also keeps it out of the next round.
        ASSERT_TRUE(waitUntil([&] {
            return shownName(&panel, id) == account.name && !controller->isLoading();
        })) << shownName(&panel, id).toStdString();
        // The log-in goes by user name, so an update that wrote the person's name over it would
        // fail here.
        EXPECT_FALSE(signInToken(backend, account.username, account.password).isEmpty());
    }
}
