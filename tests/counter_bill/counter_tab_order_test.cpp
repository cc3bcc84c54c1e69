// Tab and Shift+Tab walk the counter pages as they read, top to bottom and left to right, with the bill's
// Print last on the desktop counter, also once cart lines have come and gone.

#include "counter_screens_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace
{

// The dish list and its tiles, the same at every width.
const QStringList dishes{"QScrollArea in manualMenuArea",
                         "Paneer tikka",
                         "₹140 • Half",
                         "Chicken 65",
                         "₹149 • Regular",
                         "Masala dosa"};

class CounterTabOrder : public CounterScreensFixture
{
protected:
    // What a control is called here: its accessible name, else its object name, else its kind and where
    // it stands (the scroll areas).
    static QString nameOf(const QWidget *w)
    {
        // If Tab focuses nothing, the first two presses both give this name and walk returns just
        // {"nothing"}, which shows up plainly in the comparison.
        if (!w)
            return QStringLiteral("nothing");
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        if (!w->objectName().isEmpty())
            return w->objectName();
        // Climbs to the nearest ancestor with an object name, which tells apart scroll areas of
        // the same class: "QScrollArea in manualMenuArea" and "QScrollArea in desktopCartList".
        const QWidget *holder = w->parentWidget();
        while (holder && holder->objectName().isEmpty())
            holder = holder->parentWidget();
        return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" in ") +
               (holder ? holder->objectName() : QString());
    }

    // The controls Tab (or Shift+Tab) reaches from nothing focused until it comes round again.
    static QStringList walk(bool backwards)
    {
        // Qt reports a focus widget only while a window of the application is active, so
        // activation has to come before the first key.
        QWidget *window = Navigator::instance().root()->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // Earlier taps and typing leave focus somewhere in the page. Clearing it gives each walk
        // the same start: forwards at the first control, backwards at the last.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        QStringList seen;
        // The limit ends a walk that gets caught in a loop further down and never returns to its
        // first stop; the overlong list then fails the comparison.
        for (int presses = 0; presses < 100; ++presses) {
            QWidget *at = QApplication::focusWidget();
            // The first key goes to the window, as nothing has focus yet; later ones go to the
            // control reached last.
            QTest::keyClick(at ? at : window, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            const QString name = nameOf(QApplication::focusWidget());
            // The round is detected by name and not by widget, so the first stop's name must be
            // unique on the page. A second control with that name would cut the walk short.
            // Breaking before the append keeps the first stop from being listed twice.
            if (!seen.isEmpty() && name == seen.first())
                break;
            seen << name;
        }
        return seen;
    }

    static QStringList reversed(QStringList names)
    {
        // The list is taken by value, so the caller's order stays as it was.
        std::reverse(names.begin(), names.end());
        return names;
    }

    // The desktop counter's stops with `cart` (the lines' controls) in their place; "Send to WA" is enabled
    // once a whole mobile number is typed.
    static QStringList desktopCounter(const QStringList &cart, bool whatsApp)
    {
        // The extra stop goes in front of the other two, so Print stays last in both cases.
        const QStringList finish = whatsApp ? QStringList{"Send to WA", "View Invoice", "Print"}
                                            : QStringList{"View Invoice", "Print"};
        return QStringList{"QScrollArea in leftMenuDrawer",
                           "Logout",
                           "Printer",
                           "Sync",
                           "Notifications",
                           "Account",
                           "All 3",
                           "Category",
                           "Search Menu...",
                           "counterCustomItemButton"} +
               dishes + QStringList{"QScrollArea in desktopCartList"} + cart +
               QStringList{"FittedScrollArea in counterDesktopBillSummarySlot",
                           "Edit / Manage",
                           "Discount",
                           "Discount type",
                           "User Mobile (optional)",
                           "Add Extra Charge"} +
               finish;
    }
};

const QStringList chickenLine{"One less chicken 65", "One more chicken 65"};
// Paneer has two variants, and its line has a stop for the variant before the two buttons. Chicken
// has a single variant and its line has no such stop.
const QStringList paneerLine{"Half", "One less paneer tikka", "One more paneer tikka"};

TEST_F(CounterTabOrder, TheDesktopCounterReadsTopToBottomWithPrintLastAsLinesComeAndGo)
{
    openMenu(1280);
    tap(menuCard("Chicken 65"));
    tap(menuCard("Paneer tikka"));
    // The rows share one page and run in order, each change building on the one before, so they
    // cannot be reordered or run alone. Chicken starts first in the cart; taking its only piece
    // off removes the line, and adding it again puts it behind paneer.
    const struct {
        const char *bill;
        std::function<void()> change;
        QStringList cart;
        bool whatsApp;
    } cases[] = {
        {"two lines", [] {}, chickenLine + paneerLine, false},
        {"the first line taken off",
         [&] { tap(shownNamed<QWidget>({}, QStringLiteral("One less chicken 65"))); }, paneerLine, false},
        {"a line added again", [&] { tap(menuCard("Chicken 65")); }, paneerLine + chickenLine, false},
        {"a mobile number typed",
         [&] {
             auto *mobile = shownNamed<QLineEdit>({}, QStringLiteral("User Mobile (optional)"));
             // This leaves only the lambda; the walks below still run and would then miss "Send to
             // WA".
             ASSERT_NE(mobile, nullptr);
             QTest::keyClicks(mobile, QStringLiteral("9876543210"));
         },
         paneerLine + chickenLine, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bill);
        c.change();
        // Typing does not go through tap, so the page is given time here before the walk.
        settle();
        const QStringList order = desktopCounter(c.cart, c.whatsApp);
        EXPECT_EQ(walk(false), order);
        EXPECT_EQ(walk(true), reversed(order)) << "Shift+Tab from Print back to the side menu";
    }
}

TEST_F(CounterTabOrder, TheNarrowCounterReadsTopToBottom)
{
    openMenu(600);
    tap(menuCard("Chicken 65"));
    tap(menuCard("Paneer tikka"));
    // The cart lines have no stops on this page although two dishes were added; they appear only
    // on the cart page opened below.
    const QStringList top{"Back", "counterCustomButton", "Category", "Search menu items..."};
    const QStringList bar{"Customer mobile", "CART", "BILL", "BILL & WA"};
    EXPECT_EQ(walk(false), top + dishes + bar);

    tap(shownNamed<QWidget>(QStringLiteral("cartButton")));
    // Stops here if the tap did not open the cart, since the walks below would otherwise describe
    // the wrong page.
    ASSERT_EQ(Navigator::instance().currentRoute(), PageRoutes::counterCart);
    // The lines keep the order in which the dishes were tapped. "Edit / Manage" comes after the
    // discount and extra charge here, whereas on the desktop counter it comes before them.
    const QStringList cart{"Back",
                           "QScrollArea in appScaffold",
                           "One less chicken 65",
                           "One more chicken 65",
                           "Half",
                           "One less paneer tikka",
                           "One more paneer tikka",
                           "User Mobile (optional)",
                           "Discount",
                           "Discount type",
                           "Add Extra Charge",
                           "Edit / Manage",
                           "BILL",
                           "BILL & WA"};
    EXPECT_EQ(walk(false), cart);
    EXPECT_EQ(walk(true), reversed(cart));
}

} // namespace
