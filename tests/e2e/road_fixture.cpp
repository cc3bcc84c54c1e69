/*
 * Drives the program from start to finish for the road tests: opens it against the demo backend,
 * signs in or enters as a guest, and walks its pages. Each step acts on a control by its
 * accessible name and then waits for the route or request that proves it took effect. A failed
 * ASSERT leaves only the helper it stands in, so tests wrap these calls in ASSERT_NO_FATAL_FAILURE
 * to stop there too.
 */
#include "road_fixture.h"

#include "platform/navigator.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QTest>

void Road::SetUp()
{
    ASSERT_TRUE(backend.start());
}

// Ends the program while the backend and the screen reader, members of the fixture, still exist.
void Road::TearDown()
{
    program.reset();
}

void Road::startProgram(int width, int height)
{
    program = std::make_unique<RunningProgram>(backend.baseUrl(), width, height);
    ASSERT_TRUE(program->isOpen());
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::login, 15000))
        << RunningProgram::route().toStdString();
}

void Road::startAsGuest(const QString &tableId, int width, int height)
{
    const QString address = backend.baseUrl() + QStringLiteral("/?data=") + tableId;
    program =
        std::make_unique<RunningProgram>(backend.baseUrl(), width, height, nullptr, QStringList{address});
    ASSERT_TRUE(program->isOpen());
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::customerHome, 15000))
        << RunningProgram::route().toStdString();
}

void Road::signIn(const QString &user, const QString &password, const QString &landing)
{
    ASSERT_TRUE(screen.type(QStringLiteral("Mobile Number / Username"), user));
    ASSERT_TRUE(screen.type(QStringLiteral("Password"), password));
    ASSERT_TRUE(screen.click(QStringLiteral("Sign In")));
    ASSERT_TRUE(RunningProgram::waitForRoute(landing, 15000))
        << RunningProgram::route().toStdString() << ScreenUser::describeScreen().toStdString();
}

void Road::openFromSideMenu(const QString &entry, const QString &route)
{
    ASSERT_TRUE(screen.click(entry)) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(route)) << RunningProgram::route().toStdString();
}

void Road::pressBack()
{
    QWidget *page = Navigator::instance().currentPage();
    ASSERT_NE(page, nullptr);
    QWidget *focus = QApplication::focusWidget();
    // An unhandled key press travels from the focused widget up through its parents, so the key
    // must start inside the page to reach it; with the focus elsewhere, or nowhere, the page takes
    // it first.
    if (!focus || !page->isAncestorOf(focus)) {
        page->setFocus();
        focus = page;
    }
    QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
}

bool Road::waitForRequests(const QString &method, const QString &path, size_t count)
{
    // More requests than `count` pass too, so a test that forbids duplicates must compare the
    // exact number afterwards.
    return waitUntil([&] { return requestsTo(method, path).size() >= count; }, 15000);
}

void Road::orderMasalaDosa(const QString &name, const QString &mobile)
{
    // Under the desktop screen reader the user hears each page out before the next step.
    ASSERT_TRUE(screen.click(QStringLiteral("Add Masala Dosa")))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(ListeningScreenReader::waitUntilTheDesktopReaderHasRead());
    // The bar's text counts the dishes, so the cart must be empty before this order; one left over
    // from earlier would change the name looked up here.
    ASSERT_TRUE(screen.click(QStringLiteral("1 Items Added"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::myCart)) << RunningProgram::route().toStdString();
    ASSERT_TRUE(ListeningScreenReader::waitUntilTheDesktopReaderHasRead());
    ASSERT_TRUE(screen.click(QStringLiteral("Place Order"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(ListeningScreenReader::waitUntilTheDesktopReaderHasRead());
    // Without a name no dialog is expected and `mobile` is ignored. Either way the order may still
    // be on its way on return; callers wait for the route or the request.
    if (name.isEmpty())
        return;
    ASSERT_TRUE(screen.typeAfter(QStringLiteral("Name"), name)) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.typeAfter(QStringLiteral("WhatsApp Number"), mobile));
    ASSERT_TRUE(screen.click(QStringLiteral("Confirm & Continue 🚀")))
        << ScreenUser::describeScreen().toStdString();
}
