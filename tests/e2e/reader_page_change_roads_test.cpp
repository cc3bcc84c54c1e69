// Page changes while a screen reader reads the window: a guest adds a dish, opens the cart and places the
// order; the staff open the order board from the home's status cards while the backend cannot be reached.
// The window is read at once after every change, and again on the next turn of the event loop; both roads
// also run under the desktop screen reader (tests/e2e/desktop_reader), which reads the program's tree over
// the accessibility bus while they run and answers its events, and the user there waits for it to have read
// each page before the next step, as a person listening to it does.

#include "road_fixture.h"

#include "platform/navigator.h"

#include <QApplication>

namespace
{

// The demo's table T2 and a guest of its own.
const QString readerTable = QStringLiteral("665f00000000000000000202");
const QString readerGuestMobile = QStringLiteral("9876505678");

// Reads the whole window straight after each page or dialog change, before anything else runs.
class ReadingAtOnce
{
public:
    ReadingAtOnce()
    {
        const auto read = [] { (void)ScreenUser::readScreen(); };
        _connections << QObject::connect(&Navigator::instance(), &Navigator::routeChanged, qApp, read)
                     << QObject::connect(&Navigator::instance(), &Navigator::dialogsChanged, qApp, read);
    }
    ~ReadingAtOnce()
    {
        for (const QMetaObject::Connection &connection : _connections)
            QObject::disconnect(connection);
    }
    ReadingAtOnce(const ReadingAtOnce &) = delete;
    ReadingAtOnce &operator=(const ReadingAtOnce &) = delete;

private:
    QList<QMetaObject::Connection> _connections;
};

TEST_F(Road, AGuestOpensTheCartAndPlacesTheOrderWhileAScreenReaderReads)
{
    ASSERT_NO_FATAL_FAILURE(startAsGuest(readerTable));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Add Masala Dosa"), true))
        << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(ListeningScreenReader::waitUntilTheDesktopReaderHasRead());
    const ReadingAtOnce reading;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(round == 0 ? orderMasalaDosa(QStringLiteral("Kavya"), readerGuestMobile)
                                           : orderMasalaDosa());
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::customerHome))
            << RunningProgram::route().toStdString() << ScreenUser::describeScreen().toStdString();
        ASSERT_TRUE(
            waitForRequests(QStringLiteral("POST"), QStringLiteral("/api/user/place-order"), round + 1));
        (void)ScreenUser::readScreen();
        ASSERT_TRUE(ListeningScreenReader::waitUntilTheDesktopReaderHasRead());
    }
    const Json placed = requestsTo(QStringLiteral("POST"), QStringLiteral("/api/user/place-order"));
    EXPECT_EQ(placed.size(), 2u) << placed.dump();
}

TEST_F(Road, StatusCardsOpenTheBoardWhileTheBackendIsUnreachableAndAScreenReaderReads)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Ready"), true)) << ScreenUser::describeScreen().toStdString();
    backend.stop();
    ASSERT_TRUE(ListeningScreenReader::waitUntilTheDesktopReaderHasRead());
    const ReadingAtOnce reading;
    for (int round = 0; round < 2; ++round) {
        for (const char *card : {"Ready", "Pending", "Cancelled"}) {
            SCOPED_TRACE(card);
            ASSERT_TRUE(screen.click(QString::fromUtf8(card))) << ScreenUser::describeScreen().toStdString();
            ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orders))
                << RunningProgram::route().toStdString();
            (void)ScreenUser::readScreen();
            ASSERT_TRUE(ListeningScreenReader::waitUntilTheDesktopReaderHasRead());
            ASSERT_NO_FATAL_FAILURE(
                openFromSideMenu(QStringLiteral("Dashboard"), PageRoutes::adminDashboard));
            (void)ScreenUser::readScreen();
            ASSERT_TRUE(ListeningScreenReader::waitUntilTheDesktopReaderHasRead());
        }
    }
}

} // namespace
