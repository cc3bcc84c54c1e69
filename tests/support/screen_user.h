#pragma once
// A user in front of the screen, seen the way a screen reader or a test tool sees the program: controls are
// found in the accessibility tree of the visible windows, by their accessible names, and acted on the way a
// person does (a click in their middle, typed keys); what the screen shows is read from the same tree.
//
//   ScreenUser user;
//   ASSERT_TRUE(user.waitFor("Sign In"));
//   user.type("Username", "demo");
//   user.click("Sign In");
//   EXPECT_TRUE(user.waitUntilShown("Orders"));
//
// A control is clickable when it is a button, a check box, a tab, a menu or list item or a cell, or offers
// the press, toggle or show-menu action; a click on anything else fails the test, as nothing else could be
// reached by a screen reader.

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class ScreenUser
{
public:
    // Waits are on conditions; this is the most any of them waits.
    explicit ScreenUser(int timeoutMs = 10000) : _timeoutMs(timeoutMs) {}

    // Every visible node under the application's node, depth-first: the windows and, through their owners,
    // the popups (a popup no control owns in the tree is out of reach, as it is for a screen reader).
    static QList<QAccessibleInterface *> nodes();
    // The first visible node named exactly `name` that `accept` takes (any when empty).
    static QAccessibleInterface *find(const QString &name,
                                      const std::function<bool(QAccessibleInterface *)> &accept = {});
    // The visible nodes whose name, value or description contains `text`.
    static QList<QAccessibleInterface *> findContaining(const QString &text);
    // Whether a screen reader could press it: a clickable role, or the press, toggle or show-menu action.
    static bool isClickable(QAccessibleInterface *node);
    // Whether a cell of the table named `table` contains `text` (scrolled out of view or not, as a screen
    // reader walks a table's cells).
    static bool tableHasCell(const QString &table, const QString &text);
    // Reads every name, value and description of the tree, the way a screen reader walks it after a change
    // (children, parents, states, actions and table cells are all asked for).
    static QStringList readScreen();

    // One line per node: indentation by depth, role, name, value and actions; for failure messages.
    static QString describeScreen();

    // Waits until a visible node of that name is there (a clickable one when `clickable`).
    bool waitFor(const QString &name, bool clickable = false) const;
    // Waits until some node's name, value or description contains `text`.
    bool waitUntilShown(const QString &text) const;
    bool waitUntilGone(const QString &name) const;
    bool waitUntil(const std::function<bool()> &condition) const;

    // Waits for the clickable control named `name` and clicks it in its middle. Fails the test (and returns
    // false) when there is none.
    bool click(const QString &name) const;
    // The same for the first control of that name with that role (a combo box is named by the entry it
    // shows).
    bool clickControl(const QString &name, QAccessible::Role role) const;
    // The same for the `index`-th clickable control of that name, in tree order.
    bool clickNth(const QString &name, int index) const;
    // Clicks the text field named `name`, empties it and types `text`.
    bool type(const QString &name, const QString &text) const;
    // The same for the first text field after the node named `caption` in tree order (fields that share one
    // accessible name are told apart by the caption above them, as a screen reader user does).
    bool typeAfter(const QString &caption, const QString &text) const;
    // Clicks the first clickable control named `name` inside the node named `container`.
    bool clickIn(const QString &container, const QString &name) const;
    // Clicks the first clickable control named `name` in the smallest part of the screen that holds both it
    // and a node named `shown` (the status box of the card that shows a guest's name).
    bool clickBeside(const QString &shown, const QString &name) const;
    // Clicks the cell in the column headed `column` of the row of table `table` that has a cell containing
    // `rowText`.
    bool clickCell(const QString &table, const QString &rowText, const QString &column) const;
    // Types keys into the focused widget.
    static void typeKeys(const QString &text);

private:
    static void clickAt(QAccessibleInterface *node);
    bool typeInto(QAccessibleInterface *field, const QString &text) const;

    int _timeoutMs;
};

// A screen reader listening while it lives: the whole screen is read again right after every page or dialog
// change, and every accessibility event the program sends is read the moment it is sent (the node it names,
// its parent and children, as the desktop bridge does). Qt sends those events only where the platform has an
// accessibility bridge that a reader switched on (QAccessible::isActive()); the offscreen platform has none.
class ListeningScreenReader
{
public:
    ListeningScreenReader();
    ~ListeningScreenReader();
    ListeningScreenReader(const ListeningScreenReader &) = delete;
    ListeningScreenReader &operator=(const ListeningScreenReader &) = delete;

    // How many events and whole-screen reads it made.
    static int eventsRead();
    // Whether it reads the program's accessibility events: only where no desktop screen reader does (the
    // platform's bridge then receives them).
    static bool readsEvents();
    static int screensRead();
    // Under the desktop screen reader, waits until it has read the whole program once more from start to end
    // (the page as it now stands), as a person listening to it waits before going on; false when it did not
    // within the time a reader may take. Elsewhere true at once.
    static bool waitUntilTheDesktopReaderHasRead();

private:
    QList<QMetaObject::Connection> _connections;
};
