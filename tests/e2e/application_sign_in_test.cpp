// The whole application, started the way the host starts it, against the fake backend: the demo account
// signs in through the sign-in page and reaches the admin dashboard.

#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "shell/app_startup.h"
#include "support/fake_backend.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

namespace
{

QWidget *currentPage()
{
    return Navigator::instance().currentPage();
}

template <class T> T *onPage(const char *name)
{
    QWidget *page = currentPage();
    return page ? page->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

TEST(Application, DemoAccountSignsInAndReachesTheDashboard)
{
    FakeBackend backend;
    ASSERT_TRUE(backend.start());
    // Before anything reads the address: the program's one REST client is made on first use.
    qputenv("TUNZO_API_BASE_URL", backend.baseUrl().toUtf8());
    // The test machine has no keyring; the program's one stands in memory, as the session's secrets would.
    Get::put<CredentialStore>(new InMemoryCredentialStore, true);

    std::unique_ptr<QWidget> root(startApplication({}));
    root->resize(1280, 720);
    root->show();

    ASSERT_TRUE(
        QTest::qWaitFor([] { return Navigator::instance().currentRoute() == PageRoutes::login; }, 10000))
        << Navigator::instance().currentRoute().toStdString();
    // Laid out: a click lands on the button, not on what lay there before.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QPushButton *button = onPage<QPushButton>("signInButton");
            return button && button->isVisible() && !button->rect().isEmpty();
        },
        5000));
    QTest::keyClicks(onPage<QLineEdit>("usernameField"), QStringLiteral("demo"));
    QTest::keyClicks(onPage<QLineEdit>("passwordField"), QStringLiteral("demo1234"));
    QTest::mouseClick(onPage<QPushButton>("signInButton"), Qt::LeftButton);

    EXPECT_TRUE(QTest::qWaitFor(
        [] { return Navigator::instance().currentRoute() == PageRoutes::adminDashboard; }, 10000))
        << Navigator::instance().currentRoute().toStdString();
    Navigator::instance().reset();
    Get::reset();
}

} // namespace
