// Every staff page, wide and narrow, for an administrator and for a manager in the staff shell: the window
// keeps the size it was given and can be narrowed in one go, no page asks for more than a small screen, and
// a screen reader reads every control by the words a sighted user reads, never by nothing or by its object
// name.

#include "reader_audit.h"
#include "road_fixture.h"
#include "support/wait_until.h"

#include "gui/frame/drawer_menu_item.h"
#include "platform/navigator.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace
{

// The smallest screen the staff pages fit: the window may be made this small on any page.
const QSize kSmallScreen(600, 600);

class StaffPages : public Road
{
protected:
    // What the page on screen asks of the window, and what a screen reader misses on it. The window never
    // needs more than the small screen; on the small screen the page fits its width (it may scroll down).
    void checkPage(const QString &page)
    {
        SCOPED_TRACE(page.toStdString());
        // Whatever loads late is there.
        QTest::qWait(300);
        // With TUNZO_GRAB_DIR set, each page is also saved there as a picture, to be looked at.
        if (const QByteArray dir = qgetenv("TUNZO_GRAB_DIR"); !dir.isEmpty())
            program->window()->grab().save(QString::fromLocal8Bit(dir) + u'/' +
                                           QString(page).replace(u' ', u'_') + QStringLiteral(".png"));
        const QSize needed = program->window()->minimumSizeHint();
        EXPECT_LE(needed.width(), kSmallScreen.width());
        EXPECT_LE(needed.height(), kSmallScreen.height());
        if (program->window()->width() <= kSmallScreen.width()) {
            auto *pages = program->window()->findChild<QWidget *>(QStringLiteral("pageHost"));
            ASSERT_NE(pages, nullptr);
            EXPECT_LE(pages->minimumSizeHint().width(), kSmallScreen.width()) << widestParts().toStdString();
        }
        const QStringList misnamed = ReaderAudit::faults(ReaderAudit::Language::english);
        EXPECT_TRUE(misnamed.isEmpty()) << misnamed.join(u'\n').toStdString();
    }

    // The widgets shown that ask for more width than the small screen, for a failure message.
    QString widestParts() const
    {
        QStringList lines;
        for (QWidget *widget : program->window()->findChildren<QWidget *>()) {
            const QSize hint = widget->minimumSizeHint().expandedTo(widget->minimumSize());
            if (widget->isVisible() && hint.width() > kSmallScreen.width())
                lines << QStringLiteral("%1 %2 %3x%4")
                             .arg(QString::fromLatin1(widget->metaObject()->className()),
                                  widget->objectName())
                             .arg(hint.width())
                             .arg(hint.height());
        }
        return lines.join(u'\n');
    }

    // The side menu's entry of that name, in the side menu beside the page or in the open drawer.
    static QWidget *menuEntry(const QString &entry)
    {
        QAccessibleInterface *node = ScreenUser::find(entry, [](QAccessibleInterface *n) {
            return n->object() && n->object()->inherits("DrawerMenuItem");
        });
        return node ? qobject_cast<QWidget *>(node->object()) : nullptr;
    }

    // Opens a section through the side menu, or through the drawer of a narrow page.
    void openSection(const QString &entry, const QString &route)
    {
        if (!menuEntry(entry)) {
            auto *menuButton = program->window()->findChild<QWidget *>(QStringLiteral("scaffoldMenuButton"));
            if (!menuButton || !menuButton->isVisible()) {
                // The narrow admin home has a bottom bar and no side menu: the section is opened by its name.
                Navigator::instance().offAll(route);
                ASSERT_TRUE(RunningProgram::waitForRoute(route)) << RunningProgram::route().toStdString();
                return;
            }
            QTest::mouseClick(menuButton, Qt::LeftButton);
        }
        QWidget *item = nullptr;
        ASSERT_TRUE(screen.waitUntil([&] { return (item = menuEntry(entry)) != nullptr; }))
            << ScreenUser::describeScreen().toStdString();
        QTest::mouseClick(item, Qt::LeftButton);
        ASSERT_TRUE(RunningProgram::waitForRoute(route)) << RunningProgram::route().toStdString();
    }
};

TEST_F(StaffPages, AnAdministratorsPagesFitASmallScreenAndNameEveryControl)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    EXPECT_EQ(program->window()->size(), QSize(1280, 800));
    const std::pair<QString, QString> sections[] = {
        {QStringLiteral("POS Billing"), PageRoutes::manualBilling},
        {QStringLiteral("Orders"), PageRoutes::orders},
        {QStringLiteral("Tables"), PageRoutes::tables},
        {QStringLiteral("Menu"), PageRoutes::adminMenu},
        {QStringLiteral("Inventory"), PageRoutes::inventory},
        {QStringLiteral("Analytics"), PageRoutes::analytics},
        {QStringLiteral("Settings"), PageRoutes::settings},
        {QStringLiteral("Dashboard"), PageRoutes::adminDashboard},
    };
    for (const QSize size : {QSize(1280, 800), kSmallScreen}) {
        program->resize(size.width(), size.height());
        ASSERT_EQ(program->window()->size(), size) << "one resize reaches the size";
        for (const auto &[entry, route] : sections) {
            ASSERT_NO_FATAL_FAILURE(openSection(entry, route));
            checkPage(entry + QStringLiteral(" at ") + QString::number(size.width()));
        }
    }
}

TEST_F(StaffPages, AManagersStaffShellKeepsTheWindowFitsASmallScreenAndNamesEveryControl)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(
        signIn(QStringLiteral("manager"), QStringLiteral("manager1234"), PageRoutes::waiterDashboard));
    EXPECT_EQ(program->window()->size(), QSize(1280, 800)) << "signing in does not grow the window";
    const QString tabs[] = {QStringLiteral("Orders"), QStringLiteral("Tables"), QStringLiteral("Menu Stock"),
                            QStringLiteral("POS Billing")};
    for (const QSize size : {QSize(1280, 800), kSmallScreen}) {
        // From the Orders page, in one go.
        ASSERT_TRUE(screen.click(tabs[0]));
        program->resize(size.width(), size.height());
        ASSERT_EQ(program->window()->size(), size) << "one resize reaches the size";
        for (const QString &tab : tabs) {
            ASSERT_TRUE(screen.click(tab)) << ScreenUser::describeScreen().toStdString();
            checkPage(tab + QStringLiteral(" at ") + QString::number(size.width()));
        }
    }
}

// The manager's counter, opened from the staff shell, marks "POS Billing" in its side menu; the shell's menu
// button opens the same menu as a drawer along the left edge, which a chosen entry closes.
TEST_F(StaffPages, AManagersCounterMarksPosBillingAndTheShellsMenuIsADrawerAChosenEntryCloses)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(
        signIn(QStringLiteral("manager"), QStringLiteral("manager1234"), PageRoutes::waiterDashboard));

    auto *menuButton = program->window()->findChild<QWidget *>(QStringLiteral("staffMenuButton"));
    ASSERT_TRUE(menuButton && menuButton->isVisible()) << ScreenUser::describeScreen().toStdString();
    QTest::mouseClick(menuButton, Qt::LeftButton);
    QWidget *drawer = nullptr;
    ASSERT_TRUE(screen.waitUntil([&] {
        drawer = program->window()->findChild<QWidget *>(QStringLiteral("staffDrawer"));
        return drawer && drawer->isVisible();
    }));
    EXPECT_EQ(drawer->geometry().topLeft(), QPoint(0, 0)) << "along the left edge";
    EXPECT_EQ(drawer->height(), drawer->parentWidget()->height()) << "the whole height";
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "a drawer, not a dialog box";
    QWidget *tables = menuEntry(QStringLiteral("Tables"));
    ASSERT_NE(tables, nullptr) << ScreenUser::describeScreen().toStdString();
    QTest::mouseClick(tables, Qt::LeftButton);
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::tables)) << RunningProgram::route().toStdString();
    EXPECT_TRUE(screen.waitUntil([&] {
        auto *open = program->window()->findChild<QWidget *>(QStringLiteral("staffDrawer"));
        return !open || !open->isVisible();
    })) << "the drawer closed with the chosen entry";

    Navigator::instance().offAll(PageRoutes::waiterDashboard);
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::waiterDashboard));
    ASSERT_TRUE(screen.click(QStringLiteral("POS Billing"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(screen.click(QStringLiteral("T1"))) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));
    QStringList marked;
    ASSERT_TRUE(screen.waitUntil([&] {
        marked.clear();
        for (auto *item : program->window()->findChildren<DrawerMenuItem *>())
            if (item->isVisible() && item->isSelected())
                marked << item->accessibleName();
        return !marked.isEmpty();
    })) << ScreenUser::describeScreen().toStdString();
    EXPECT_EQ(marked, QStringList{QStringLiteral("POS Billing")});
}

} // namespace

namespace
{

// Clicks the shown widget of that object name once it is there, as a user does in its middle.
void clickObject(QWidget *window, const char *name)
{
    QWidget *widget = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        widget = window->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    })) << name
        << "\n"
        << ScreenUser::describeScreen().toStdString();
    QTest::mouseClick(widget, Qt::LeftButton);
}

TEST_F(StaffPages, SigningOutFromTheAccountMenuAsksFirstAndTheSignInPageIsInEnglishAgain)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("Settings"), PageRoutes::settings));
    ASSERT_NO_FATAL_FAILURE(clickObject(program->window(), "sectionLanguage"));
    ASSERT_NO_FATAL_FAILURE(clickObject(program->window(), "languageSwitch"));
    ASSERT_TRUE(screen.waitUntilShown(QStringLiteral("हिंदी"))) << ScreenUser::describeScreen().toStdString();

    ASSERT_NO_FATAL_FAILURE(clickObject(program->window(), "accountButton"));
    QMenu *menu = nullptr;
    ASSERT_TRUE(
        screen.waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
    auto *logout = menu->findChild<QAction *>(QStringLiteral("accountMenu_4"));
    ASSERT_NE(logout, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(logout).center());

    // It asks first.
    ASSERT_TRUE(screen.waitUntil([] { return Navigator::instance().isDialogOpen(); }));
    EXPECT_EQ(RunningProgram::route(), PageRoutes::settings);
    ASSERT_NO_FATAL_FAILURE(clickObject(program->window(), "confirmationConfirm"));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::login)) << RunningProgram::route().toStdString();
    // The stored language went with the rest of the session: the sign-in page is in English.
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Sign In"), true))
        << ScreenUser::describeScreen().toStdString();
    EXPECT_FALSE(ScreenUser::readScreen().join(u' ').contains(QStringLiteral("साइन")))
        << ScreenUser::describeScreen().toStdString();
}

} // namespace
