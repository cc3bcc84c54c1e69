// The sign-in page against the fake backend: the demo account signs in through the form and reaches the
// admin dashboard with its restaurant loaded.

#include "auth_fixture.h"

#include "features/admin/auth/controller/auth_navigation.h"
#include "support/fake_backend.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// Signs in through the real form against a running fake backend instead of scripted answers. The
// fixture's controller is first replaced by one whose client points at that backend; the form is
// then filled and submitted, and the user, restaurant and storage are read only once the dashboard
// route is reached.
TEST_F(AuthFixture, DemoAccountSignsInThroughTheLoginPage)
{
    FakeBackend backend;
    if (!backend.start())
        GTEST_SKIP() << "the fake backend did not start";
    qputenv("TUNZO_API_BASE_URL", backend.baseUrl().toUtf8());
    auto *backendClient = new HttpClient({.baseUrl = backend.baseUrl()}, QCoreApplication::instance());
    // Reads the storage on each call, so requests made after the sign-in carry the token it has
    // just stored.
    backendClient->setTokenReader([] { return StorageService().accessToken(); });
    Get::remove<AuthController>(true);
    QCoreApplication::processEvents();
    // The fixture's pointer must follow the new controller, since the old one was removed above.
    auth = Get::put(new AuthController(backendClient, AuthController::Routing::manual), true);

    QWidget *root = Navigator::instance().root();
    root->resize(1280, 800);
    root->show();
    AuthNavigation::goToLogin();
    QCoreApplication::processEvents(); // lays the page out
    QWidget *page = Navigator::instance().currentPage();
    QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("usernameField")), QStringLiteral("demo"));
    QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("passwordField")),
                     QStringLiteral("demo1234"));
    // Ticked before signing in, because the last check expects the name and password to be stored.
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("rememberMeLabel")), Qt::LeftButton);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("signInButton")), Qt::LeftButton);

    ASSERT_TRUE(waitUntil([&] { return route() == QStringLiteral("/AdminDashboardScreen"); }, 10000))
        << snackbar().toStdString();
    EXPECT_TRUE(auth->currentUser()->canAccessAdminDashboard());
    EXPECT_TRUE(auth->currentRestaurant().has_value());
    EXPECT_FALSE(storedToken().value_or(QString()).isEmpty());
    EXPECT_EQ(StorageService().credentials(),
              QStringList({QStringLiteral("demo"), QStringLiteral("demo1234")}));
}

} // namespace
