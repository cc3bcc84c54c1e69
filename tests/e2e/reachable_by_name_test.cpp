// The program as a screen reader reaches it through Qt's accessibility interfaces: the controls users click
// are buttons with the press action and their names, pop-ups and their entries are in the tree, reading the
// screen right after page changes never crashes, and closing dialogs through their accessible action frees
// them once.

#include "road_fixture.h"

#include "platform/navigator.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QPointer>

namespace
{

// The first node named `name` that a screen reader can press, after waiting for it.
QAccessibleInterface *pressable(const ScreenUser &screen, const QString &name)
{
    EXPECT_TRUE(screen.waitFor(name, true)) << name.toStdString() << "\n"
                                            << ScreenUser::describeScreen().toStdString();
    return ScreenUser::find(name, &ScreenUser::isClickable);
}

bool offersPress(QAccessibleInterface *node)
{
    QAccessibleActionInterface *actions = node ? node->actionInterface() : nullptr;
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Presses the node through its accessible action, as a screen reader does.
void press(QAccessibleInterface *node)
{
    ASSERT_TRUE(offersPress(node)) << (node ? node->text(QAccessible::Name).toStdString() : "none");
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST_F(Road, PosTablesDishesAndInvoiceTilesAreButtonsAScreenReaderPresses)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("POS Billing"), PageRoutes::manualBilling));

    QAccessibleInterface *table = pressable(screen, QStringLiteral("T2"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Button);
    press(table);
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));

    QAccessibleInterface *dish = nullptr;
    ASSERT_TRUE(screen.waitUntil([&] {
        QAccessibleInterface *card = ScreenUser::find(QStringLiteral("Masala Dosa"));
        QList<QAccessibleInterface *> inside;
        for (int i = 0; card && i < card->childCount(); ++i)
            inside << card->child(i);
        for (QAccessibleInterface *node : inside) {
            if (node->text(QAccessible::Name) == QLatin1String("Add"))
                dish = node;
        }
        return dish != nullptr;
    })) << ScreenUser::describeScreen().toStdString();
    EXPECT_EQ(dish->role(), QAccessible::Button);
    press(dish);
    // The tile now shows the dish's quantity in the bill.
    EXPECT_TRUE(screen.waitUntil([&] {
        return ScreenUser::find(QStringLiteral("Add"), [](QAccessibleInterface *n) {
                   return n->parent() && n->parent()->text(QAccessible::Name) == "Masala Dosa";
               }) == nullptr;
    })) << ScreenUser::describeScreen().toStdString();

    press(pressable(screen, QStringLiteral("View Invoice")));
    ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::invoicePreview));
    QAccessibleInterface *download = pressable(screen, QStringLiteral("Download"));
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->role(), QAccessible::Button);
    EXPECT_TRUE(offersPress(download));
}

TEST_F(Road, TheBoardsStatusEditorAndItsListAreInTheTree)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("Orders"), PageRoutes::orders));
    ASSERT_TRUE(screen.clickCell(QStringLiteral("Orders"), QStringLiteral("Asha"), QStringLiteral("STATUS")));

    // The editor hangs under the table's container, reached from the application's node down. On this desktop
    // a combo box is named by the entry it shows: Asha's order is pending.
    QAccessibleInterface *editor = nullptr;
    ASSERT_TRUE(screen.waitUntil([&] {
        editor = ScreenUser::find(QStringLiteral("Pending"), [](QAccessibleInterface *n) {
            return n->role() == QAccessible::ComboBox && n->object() &&
                   n->object()->objectName() == QLatin1String("statusDropdown");
        });
        return editor != nullptr;
    })) << ScreenUser::describeScreen().toStdString();
    ASSERT_TRUE(editor->actionInterface());
    editor->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    // Its list, with every status a screen reader can pick.
    for (const char *status : {"Pending", "Preparing", "Ready", "Delivered", "Cancelled"}) {
        EXPECT_TRUE(screen.waitUntil([&] {
            return ScreenUser::find(QString::fromLatin1(status), [](QAccessibleInterface *n) {
                       return n->role() == QAccessible::ListItem;
                   }) != nullptr;
        })) << status
            << "\n"
            << ScreenUser::describeScreen().toStdString();
    }
}

TEST_F(Road, ReadingTheScreenRightAfterEveryPageChangeNeverCrashes)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    // Straight after each change, before anything else runs, as well as on the next turn of the loop.
    QObject::connect(&Navigator::instance(), &Navigator::routeChanged, qApp,
                     [] { (void)ScreenUser::readScreen(); });
    const auto openAndRead = [&](const QString &entry, const QString &route) {
        const int readsBefore = ListeningScreenReader::screensRead();
        ASSERT_NO_FATAL_FAILURE(openFromSideMenu(entry, route));
        (void)ScreenUser::readScreen();
        ASSERT_TRUE(screen.waitUntil([&] { return ListeningScreenReader::screensRead() > readsBefore; }))
            << entry.toStdString();
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto &[entry, route] :
             {std::pair{QStringLiteral("Orders"), PageRoutes::orders},
              std::pair{QStringLiteral("POS Billing"), PageRoutes::manualBilling},
              std::pair{QStringLiteral("Inventory"), PageRoutes::inventory},
              std::pair{QStringLiteral("Settings"), PageRoutes::settings},
              std::pair{QStringLiteral("Dashboard"), PageRoutes::adminDashboard}})
            ASSERT_NO_FATAL_FAILURE(openAndRead(entry, route));
    }
    program->resize(800, 800);
    ASSERT_NO_FATAL_FAILURE(openAndRead(QStringLiteral("Orders"), PageRoutes::orders));
    // Where the platform has an accessibility bridge, the program's own events were read as well. Under a
    // desktop screen reader the bridge is on and sends them to the reader itself.
    if (ListeningScreenReader::readsEvents()) {
        if (QAccessible::isActive()) {
            EXPECT_GT(ListeningScreenReader::eventsRead(), 0);
        }
    } else {
        EXPECT_TRUE(QAccessible::isActive());
    }
}

TEST_F(Road, TheLogoDialogClosedThroughItsAccessibleActionIsFreedOnce)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    ASSERT_NO_FATAL_FAILURE(openFromSideMenu(QStringLiteral("Settings"), PageRoutes::settings));
    // The user card's logo opens the dialog.
    ASSERT_TRUE(screen.click(QStringLiteral("User Details")));
    for (int round = 0; round < 2; ++round) {
        press(pressable(screen, QStringLiteral("Update Profile Logo")));
        ASSERT_TRUE(screen.waitFor(QStringLiteral("Save Logo")))
            << ScreenUser::describeScreen().toStdString();
        QPointer<QObject> dialog = ScreenUser::find(QStringLiteral("Save Logo"))->object()->parent();
        int destroyed = 0;
        QObject::connect(dialog, &QObject::destroyed, [&destroyed] { ++destroyed; });
        press(pressable(screen, QStringLiteral("Close")));
        // Read while the dialog closes, and again once it is gone.
        ASSERT_TRUE(screen.waitUntil([&] {
            (void)ScreenUser::readScreen();
            return dialog.isNull();
        })) << round;
        (void)ScreenUser::readScreen();
        EXPECT_EQ(destroyed, 1) << round;
    }
}

} // namespace
