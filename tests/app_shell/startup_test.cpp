/*
 * Starts the program with steps that record their names, then checks their order, the first page,
 * the route and mode taken from the start-up address, and the locale. Control goes from start()
 * through startApplication, which returns before a step has run; the waiting macros then turn the
 * event loop until the recorded order or the current page shows that the start is done. Navigator,
 * Get, SessionState and StartupAddress are shared by the whole process, so tests that start or
 * build more than once reset the first two before each round.
 */
#include "features/admin/splash/splash_screen.h"
#include "gui/theme/application_style_sheet.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/startup_address.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "shell/app_routes.h"
#include "shell/app_startup.h"
#include "shell/my_app.h"
#include "shell/startup_mode.h"
#include "support/update_install_fixtures.h"

#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <qcorotimer.h>
#include <stdexcept>

namespace
{

// Start-up steps that record their order; awaited steps take a moment, so a step that is not awaited shows.
struct RecordedStartup {
    // A step adds its name when it does its work, for an awaited step after its pause, so this is
    // the order of completion.
    QStringList order;
    // Name of the step that throws; left unset it matches no step.
    QString failAt;
    // Read when the root view step runs, not when the steps are made, so a test may fill it any
    // time before the event loop turns.
    QVector<RootService> binding;

    // The name is captured by value because the step runs long after this call has returned. The
    // captures belong to the lambda object and not to the coroutine frame, so the function object
    // must outlive the task it started.
    std::function<QCoro::Task<void>()> awaited(const QString &name)
    {
        return [this, name]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            // Recorded before the failure check, so a failing step still appears in the order.
            order << name;
            if (name == failAt)
                throw std::runtime_error("step failed");
        };
    }
    std::function<void()> immediate(const QString &name)
    {
        return [this, name] {
            order << name;
            if (name == failAt)
                throw std::runtime_error("step failed");
        };
    }
    StartupSteps steps(MyApp *root)
    {
        StartupSteps s;
        s.initPushMessaging = awaited("push");
        s.openKeyValueStore = awaited("store");
        s.applyPendingUpdate = awaited("pending update");
        s.registerStorageService = immediate("StorageService");
        s.registerFcmController = immediate("FcmController");
        // Hands the binding to the root view, which runs it while it builds. This step does not
        // look at failAt.
        s.showRootView = [this, root] {
            order << "root view";
            root->build(binding);
        };
        return s;
    }
};

class StartupTest : public testing::Test
{
protected:
    // The address is static and would otherwise reach the next test.
    void TearDown() override { StartupAddress::clear(); }

    // Shows the window as well, since the steps wait for its first paint. The steps write into
    // this fixture's recorder, so they must not run after the fixture is gone.
    MyApp *start(const QStringList &arguments)
    {
        auto *root =
            static_cast<MyApp *>(startApplication(arguments, [this](MyApp *r) { return recorded.steps(r); }));
        root->resize(1280, 720);
        root->show();
        return root;
    }

    RecordedStartup recorded;
    CapturedLog log;
};

TEST_F(StartupTest, StepsRunInOrderOnceTheEntryHasReturned)
{
    start({});
    // No event loop has turned since start() returned, so a name in the list here would mean a
    // step ran inside the entry itself.
    EXPECT_TRUE(recorded.order.isEmpty()) << "the host registers its facilities first";
    QTRY_COMPARE(recorded.order, (QStringList{"push", "store", "pending update", "StorageService",
                                              "FcmController", "root view"}));
}

TEST_F(StartupTest, TheSplashIsPaintedBeforeTheStepsAndRunsOnAsTheFirstPage)
{
    // The probe runs inside the root view step, the last one, and notes what was already true by
    // then. It holds references to these locals, so the test waits for the first page, which comes
    // after the binding, before it reads them.
    bool paintedFirst = false;
    QString sheetForTheSteps;
    recorded.binding.push_back({"probe", [&] {
                                    paintedFirst = log.contains("🖼️ First page painted");
                                    sheetForTheSteps = qApp->styleSheet();
                                }});
    // The splash is painted before the style sheet is parsed; the steps and every later page have it.
    qApp->setStyleSheet(QString());
    MyApp *root = start({});
    // The sheet was emptied just above, so finding it still empty proves that the entry did not
    // set it.
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    auto *launch = root->findChild<SplashScreen *>();
    ASSERT_NE(launch, nullptr) << "shown before the entry returns";

    QTRY_VERIFY(Navigator::instance().currentPage() != nullptr);
    EXPECT_TRUE(paintedFirst) << "the slow steps wait for the first page on screen";
    // Compares addresses: a second splash of the same type would begin its animation again, so the
    // root view has to take over the widget that is already showing.
    EXPECT_EQ(Navigator::instance().currentPage(), launch) << "the same page: its animation runs on";
    EXPECT_EQ(root->findChildren<SplashScreen *>().size(), 1);
    EXPECT_EQ(sheetForTheSteps, ApplicationStyle::styleSheet(StyleTokens::standard()));
}

TEST_F(StartupTest, TheSnackbarsCloseIconIsDrawnOnceTheFirstPageIsPainted)
{
    // Clears an icon left by an earlier start, so the one found below must come from this start.
    Navigator::instance().setSnackbarCloseIcon(QIcon());
    MyApp *root = start({});
    QTRY_VERIFY(Navigator::instance().currentPage() != nullptr);
    Navigator::instance().showSnackbar(QStringLiteral("Saved"));
    auto *close = root->findChild<QToolButton *>(QStringLiteral("snackbarClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->icon().isNull());
    EXPECT_TRUE(close->text().isEmpty()) << "the icon, not the text cross";
    // The navigator outlives the test, and with it an open snackbar.
    Navigator::instance().closeSnackbar();
}

TEST_F(StartupTest, AnUnpaintedWindowStartsAfterAMomentAllTheSame)
{
    // The test owns this root and destroys it at the end, by which time the six steps, the last of
    // which uses the root, have run.
    std::unique_ptr<QWidget> root(
        startApplication({}, [this](MyApp *r) { return recorded.steps(r); })); // never shown
    // A window that is never shown gets no paint, so only the time limit can release the steps. At
    // half that limit nothing may have run; the check below then allows three times the limit.
    QTest::qWait(firstPaintWaitMs / 2);
    EXPECT_TRUE(recorded.order.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(recorded.order.size(), 6, firstPaintWaitMs * 3);
}

TEST_F(StartupTest, AFailingStepSkipsTheRestButTheRootViewShows)
{
    // The store step records its name and then throws. The pending update and both registrations
    // are left out, while the root view still runs.
    recorded.failAt = "store";
    start({});
    QTRY_COMPARE(recorded.order, (QStringList{"push", "store", "root view"}));
    EXPECT_TRUE(qobject_cast<SplashScreen *>(Navigator::instance().currentPage()));
}

TEST_F(StartupTest, RootBindingRegistersInItsFixedOrder)
{
    QStringList names;
    for (const RootService &service : rootBindingServices())
        names << service.name;
    EXPECT_EQ(names, (QStringList{"SyncController", "AuthController", "AdminSocketService",
                                  "UserSocketService", "DashboardController", "SoundService", "FcmController",
                                  "AppUpdateController", "SystemStatusController", "PrinterController"}));

    // The root view runs its binding before the first page is built, each service before the next.
    QStringList ran;
    // Only the names are taken over, so no real service is created here. Each name is captured by
    // value because the loop variable is gone when the binding runs.
    for (const QString &name : names)
        recorded.binding.push_back({name, [&ran, name] {
                                        // A page present at this point would have been built
                                        // before its services were registered.
                                        EXPECT_EQ(Navigator::instance().currentPage(), nullptr);
                                        ran << name;
                                    }});
    start({});
    QTRY_VERIFY(Navigator::instance().currentPage() != nullptr);
    EXPECT_EQ(ran, names);
}

TEST_F(StartupTest, EveryRouteShowsTheSplash)
{
    struct Case {
        const char *argument;
        const char *route;
    };
    // The path alone picks the route: the query x=1 is dropped, and an unknown path falls back to
    // the root route. A null argument stands for a start without arguments.
    const Case cases[] = {
        {nullptr, "/"},
        {"https://app.tunzo.in/TunzoHomeScreen?x=1", "/TunzoHomeScreen"},
        {"https://app.tunzo.in/LoginScreen?x=1", "/LoginScreen"},
        {"https://app.tunzo.in/AdminDashboardScreen?x=1", "/AdminDashboardScreen"},
        {"https://app.tunzo.in/NoSuchScreen?x=1", "/"},
    };
    for (const auto &c : cases) {
        // Without this reset the page of the round before would satisfy the wait below at once,
        // and the old route would be checked.
        Navigator::instance().reset();
        Get::reset();
        recorded.order.clear();
        start(c.argument ? QStringList{QString::fromUtf8(c.argument)} : QStringList{});
        QTRY_VERIFY(Navigator::instance().currentPage() != nullptr);
        EXPECT_EQ(Navigator::instance().currentRoute(), QString::fromUtf8(c.route)) << c.route;
        EXPECT_TRUE(qobject_cast<SplashScreen *>(Navigator::instance().currentPage())) << c.route;
    }
    EXPECT_EQ(appRouteNames(),
              (QStringList{"/", "/TunzoHomeScreen", "/LoginScreen", "/AdminDashboardScreen"}));
}

TEST_F(StartupTest, TheDataParameterSwitchesToCustomerModeOnlyWhenItIsATablePayload)
{
    struct Case {
        QStringList arguments;
        std::optional<QString> data;
    };
    const QString longest(StartupAddress::maxPayloadLength, u'a');
    // The limit is inclusive: a payload of exactly maxPayloadLength is kept, and one more letter
    // refuses it. Escapes are written out in the input, so ..%2F hides slashes and %0A a line
    // break. The last row is no address at all, so it counts neither as a payload nor as a refused
    // one.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--verbose", "https://app.tunzo.in/?data=T12-ab_CD"}, QStringLiteral("T12-ab_CD")},
        {{"https://app.tunzo.in/?data=" + longest}, longest},
        {{"https://app.tunzo.in/?other=1"}, std::nullopt},
        {{"https://app.tunzo.in/?data="}, std::nullopt},
        {{"https://app.tunzo.in/?data=" + longest + "a"}, std::nullopt},
        {{"https://app.tunzo.in/?data=..%2F..%2Fetc%2Fpasswd"}, std::nullopt},
        {{"https://app.tunzo.in/?data=T1%27%3B%20DROP%20TABLE%20orders"}, std::nullopt},
        {{"https://app.tunzo.in/?data=%3Cscript%3E"}, std::nullopt},
        {{"https://app.tunzo.in/?data=T1%0Aforged%20log%20line"}, std::nullopt},
        {{"data=T12"}, std::nullopt},
    };
    for (const auto &c : cases) {
        StartupAddress::setFromArguments(c.arguments);
        EXPECT_EQ(StartupAddress::customerData(), c.data) << c.arguments.join(' ').toStdString();
        // A refused payload is gone from the kept address too.
        EXPECT_EQ(QUrlQuery(StartupAddress::address()).hasQueryItem("data"), c.data.has_value())
            << c.arguments.join(' ').toStdString();
        // ... and remembered as a damaged table link.
        EXPECT_EQ(StartupAddress::hasRefusedCustomerData(),
                  !c.data && c.arguments.join(' ').contains("?data="))
            << c.arguments.join(' ').toStdString();
        // Any data parameter, a refused one included, is customer mode; only a table payload is kept.
        StartupMode::decide();
        // For an address ending in ?data= with nothing after it, the payload is missing, the
        // refusal is remembered, customer mode is on and the session's customer data is empty.
        EXPECT_EQ(SessionState::instance().isCustomerMode(), c.arguments.join(' ').contains("?data="))
            << c.arguments.join(' ').toStdString();
        EXPECT_EQ(SessionState::instance().customerData(), c.data.value_or(QString()))
            << c.arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(log.contains("⚠️ Start-up data parameter ignored"));
    // The payload with %0A would begin a line of its own in the log if it were written there.
    EXPECT_FALSE(log.contains("forged")) << "the refused payload is not written to the log";

    // The same decision through a whole start, where the address comes in as an argument and the
    // test does not call decide() itself.
    start({"https://app.tunzo.in/?data=T7"});
    QTRY_VERIFY(Navigator::instance().currentPage() != nullptr);
    EXPECT_EQ(StartupAddress::customerData(), QStringLiteral("T7"));
    EXPECT_TRUE(qobject_cast<SplashScreen *>(Navigator::instance().currentPage()));
    // Decided with the first page.
    EXPECT_TRUE(SessionState::instance().isCustomerMode());
    EXPECT_EQ(SessionState::instance().customerData(), QStringLiteral("T7"));
}

// A staff start registers every root service and lets the sign-in route from the splash; a table link
// registers no staff service and opens the guest's first page itself.
TEST_F(StartupTest, TheStartUpModeChoosesTheRootServicesAndTheFirstRoute)
{
    // Taken from the function itself, as another test pins the names and their order.
    QStringList every;
    for (const RootService &service : rootBindingServices())
        every << service.name;
    // The staff list without AuthController, AdminSocketService and DashboardController, the rest
    // in the same order.
    const QStringList guest{"SyncController",   "UserSocketService",   "SoundService",
                            "FcmController",    "AppUpdateController", "SystemStatusController",
                            "PrinterController"};
    struct Case {
        const char *address;
        QStringList services;
        QString firstRoute;
    };
    // A data parameter outweighs the path: LoginScreen?data=T7 opens the customer home. A refused
    // payload gets the same guest services but the page for an invalid link. An empty first route
    // means that none is forced.
    const Case cases[] = {
        {"https://app.tunzo.in/LoginScreen", every, QString()},
        {"https://app.tunzo.in/?data=T7", guest, PageRoutes::customerHome},
        {"https://app.tunzo.in/LoginScreen?data=T7", guest, PageRoutes::customerHome},
        {"https://app.tunzo.in/?data=%3Cscript%3E", guest, PageRoutes::invalidTableLink},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        // chooseRootStart takes no arguments, so the address must be set first and the mode
        // decided from it before the choice is made.
        StartupAddress::setFromArguments({QString::fromUtf8(c.address)});
        StartupMode::decide();
        const RootStart start = chooseRootStart();
        QStringList names;
        for (const RootService &service : start.services)
            names << service.name;
        EXPECT_EQ(names, c.services);
        EXPECT_EQ(start.firstRoute, c.firstRoute);
    }
    // TearDown clears the address but not the mode in the session, so the mode is decided again
    // here without a table link.
    StartupAddress::clear();
    StartupMode::decide();
}

TEST_F(StartupTest, StoredLanguageChoosesTheLocale)
{
    struct Case {
        const char *stored;
        const char *language;
        const char *country;
        const char *logout; // the shown text of the key "logout"
    };
    // Only hi brings the country IN; the other rows get US. A null entry means that the store is
    // there but no language is saved in it. With fr the language code stays fr although the shown
    // text is English.
    const Case cases[] = {{"hi", "hi", "IN", "लॉग आउट"},
                          {"en", "en", "US", "logout"},
                          {nullptr, "en", "US", "logout"},
                          {"fr", "fr", "US", "logout"}}; // no French texts: English through the fallback
    for (const auto &c : cases) {
        Navigator::instance().reset();
        Get::reset();
        // The store must be registered and filled before build(), which picks the locale before it
        // returns.
        auto *storage = Get::put(new StorageService, true);
        if (c.stored)
            storage->setLanguageCode(QString::fromUtf8(c.stored));
        auto *root = new MyApp;
        root->build({});
        EXPECT_EQ(Translator::instance().languageCode(), QString::fromUtf8(c.language));
        EXPECT_EQ(Translator::instance().countryCode(), QString::fromUtf8(c.country));
        EXPECT_EQ(trKey("logout"), QString::fromUtf8(c.logout));
    }
    // Without the store the program starts in English.
    Navigator::instance().reset();
    Get::reset();
    (new MyApp)->build({});
    // The last row left fr behind, so en here shows that build() sets the locale even without a
    // store.
    EXPECT_EQ(Translator::instance().languageCode(), "en");
}

} // namespace
