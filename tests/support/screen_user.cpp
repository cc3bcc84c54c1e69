#include "support/screen_user.h"

#include "platform/navigator.h"
#include "support/wait_until.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// The application's node, as an assistive technology starts from it: its children are the windows, but
// not the popups, which only their owners' subtrees reach.
QAccessibleInterface *applicationNode()
{
    return QAccessible::queryAccessibleInterface(qApp);
}

bool isShown(QAccessibleInterface *node)
{
    if (!node || !node->isValid())
        return false;
    const QAccessible::State state = node->state();
    // A control not laid out yet has no size: nobody sees it, and a click would hit what lies there.
    return !state.invisible && !state.offscreen && !node->rect().isEmpty();
}

void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &into, int depth)
{
    // A tree deeper than this runs in a circle.
    if (!isShown(node) || depth > 64)
        return;
    into << node;
    const int count = node->childCount();
    for (int i = 0; i < count; ++i)
        collect(node->child(i), into, depth + 1);
}

QString textsOf(QAccessibleInterface *node)
{
    return node->text(QAccessible::Name) + QLatin1Char('\n') + node->text(QAccessible::Value) +
           QLatin1Char('\n') + node->text(QAccessible::Description);
}

QWidget *widgetOf(QAccessibleInterface *node)
{
    for (QAccessibleInterface *at = node; at; at = at->parent()) {
        if (auto *widget = qobject_cast<QWidget *>(at->object()))
            return widget;
    }
    return nullptr;
}

// The cells of the table named `table`. Qt drops a table's cell nodes when its model is reset only by the
// event it sends to an active accessibility bridge; with none (the offscreen platform) the old cells stay,
// pointing at rows that are gone. A reader that finds such a cell drops the table's node, and the next
// question builds it anew from the model, as a bridge would have done.
QAccessibleTableInterface *tableNamed(const QString &table)
{
    QAccessibleInterface *node =
        ScreenUser::find(table, [](QAccessibleInterface *n) { return n->tableInterface(); });
    if (!node)
        return nullptr;
    QAccessibleTableInterface *cells = node->tableInterface();
    for (int row = 0; row < cells->rowCount(); ++row) {
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface *cell = cells->cellAt(row, column);
            if (cell && !cell->isValid()) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
                return nullptr;
            }
        }
    }
    return cells;
}

} // namespace

QList<QAccessibleInterface *> ScreenUser::nodes()
{
    QList<QAccessibleInterface *> all;
    QAccessibleInterface *application = applicationNode();
    for (int i = 0; i < application->childCount(); ++i)
        collect(application->child(i), all, 0);
    return all;
}

QAccessibleInterface *ScreenUser::find(const QString &name,
                                       const std::function<bool(QAccessibleInterface *)> &accept)
{
    for (QAccessibleInterface *node : nodes()) {
        if (node->text(QAccessible::Name) == name && (!accept || accept(node)))
            return node;
    }
    return nullptr;
}

QList<QAccessibleInterface *> ScreenUser::findContaining(const QString &text)
{
    QList<QAccessibleInterface *> found;
    for (QAccessibleInterface *node : nodes()) {
        if (textsOf(node).contains(text))
            found << node;
    }
    return found;
}

bool ScreenUser::isClickable(QAccessibleInterface *node)
{
    switch (node->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::Link:
        return true;
    default:
        break;
    }
    if (QAccessibleActionInterface *actions = node->actionInterface()) {
        const QStringList names = actions->actionNames();
        return names.contains(QAccessibleActionInterface::pressAction()) ||
               names.contains(QAccessibleActionInterface::toggleAction()) ||
               names.contains(QAccessibleActionInterface::showMenuAction());
    }
    return false;
}

bool ScreenUser::tableHasCell(const QString &table, const QString &text)
{
    QAccessibleTableInterface *cells = tableNamed(table);
    for (int row = 0; cells && row < cells->rowCount(); ++row) {
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface *cell = cells->cellAt(row, column);
            if (cell && cell->text(QAccessible::Name).contains(text))
                return true;
        }
    }
    return false;
}

QStringList ScreenUser::readScreen()
{
    QStringList texts;
    for (QAccessibleInterface *node : nodes()) {
        texts << textsOf(node);
        // What a screen reader asks of each node besides its texts.
        (void)node->rect();
        (void)node->parent();
        (void)node->indexOfChild(node->child(0));
        // A reader asks for children by the count it read before the tree changed; past the last one a
        // node must answer with none (Qt's own scroll-area node read past its list and crashed). Qt's
        // table makes a header cell for any row, and its menu buttons hand out their menu when they count
        // no child: both are live nodes of their own widget, read safely.
        const int children = node->childCount();
        const bool answersPastTheLast =
            node->role() == QAccessible::Table || node->role() == QAccessible::ButtonMenu;
        for (const int pastTheLast : {children, children + 1}) {
            if (!answersPastTheLast && node->child(pastTheLast))
                ADD_FAILURE() << "a node of role " << node->role() << " named \""
                              << node->text(QAccessible::Name).toStdString() << "\" has a child at "
                              << pastTheLast << " of " << children;
        }
        if (QAccessibleActionInterface *actions = node->actionInterface()) {
            for (const QString &action : actions->actionNames())
                (void)actions->localizedActionDescription(action);
        }
        if (QAccessibleTableInterface *table = node->tableInterface()) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    if (QAccessibleInterface *cell = table->cellAt(row, column))
                        texts << cell->text(QAccessible::Name);
                }
            }
        }
        if (QAccessibleTextInterface *text = node->textInterface())
            texts << text->text(0, text->characterCount());
    }
    return texts;
}

QString ScreenUser::describeScreen()
{
    QString out;
    const std::function<void(QAccessibleInterface *, int)> describe = [&](QAccessibleInterface *node,
                                                                          int depth) {
        if (!isShown(node) || depth > 64)
            return;
        QStringList actions;
        if (QAccessibleActionInterface *actionInterface = node->actionInterface())
            actions = actionInterface->actionNames();
        const QObject *object = node->object();
        out += QString(depth * 2, QLatin1Char(' ')) +
               QStringLiteral("%1 \"%2\" [%3] {%4} %5\n")
                   .arg(QString::number(node->role(), 16), node->text(QAccessible::Name),
                        node->text(QAccessible::Value), actions.join(QLatin1Char(',')),
                        object ? object->objectName() : QString());
        for (int i = 0; i < node->childCount(); ++i)
            describe(node->child(i), depth + 1);
    };
    QAccessibleInterface *application = applicationNode();
    for (int i = 0; i < application->childCount(); ++i)
        describe(application->child(i), 0);
    return out;
}

bool ScreenUser::waitUntil(const std::function<bool()> &condition) const
{
    return ::waitUntil(condition, _timeoutMs);
}

bool ScreenUser::waitFor(const QString &name, bool clickable) const
{
    return waitUntil([&] { return find(name, clickable ? &ScreenUser::isClickable : nullptr) != nullptr; });
}

bool ScreenUser::waitUntilShown(const QString &text) const
{
    return waitUntil([&] { return !findContaining(text).isEmpty(); });
}

bool ScreenUser::waitUntilGone(const QString &name) const
{
    return waitUntil([&] { return find(name) == nullptr; });
}

void ScreenUser::clickAt(QAccessibleInterface *node)
{
    if (auto *widget = qobject_cast<QWidget *>(node->object())) {
        // A hand scrolls to what it presses first: every scroll area around the widget brings it into view.
        for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(p))
                area->ensureWidgetVisible(widget, 0, 0);
        }
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return;
    }
    // An item without a widget (a cell, a list entry): its middle, measured from its view's node in the
    // accessibility layer's own coordinates, clicked on the view's viewport that takes the clicks.
    QAccessibleInterface *owner = node->parent();
    while (owner && !qobject_cast<QWidget *>(owner->object()))
        owner = owner->parent();
    ASSERT_NE(owner, nullptr) << node->text(QAccessible::Name).toStdString();
    auto *widget = static_cast<QWidget *>(owner->object());
    QPoint at = node->rect().center() - owner->rect().topLeft();
    QWidget *target = widget;
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        target = view->viewport();
        at -= target->pos();
    }
    // The pointer moves onto the item first, as a hand does: a list in a pop-up picks the entry under it.
    QTest::mouseMove(target, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

bool ScreenUser::clickNth(const QString &name, int index) const
{
    QList<QAccessibleInterface *> matches;
    waitUntil([&] {
        matches.clear();
        for (QAccessibleInterface *node : nodes()) {
            if (node->text(QAccessible::Name) == name && isClickable(node))
                matches << node;
        }
        return matches.size() > index;
    });
    if (matches.size() <= index) {
        ADD_FAILURE() << "no clickable \"" << name.toStdString() << "\" (#" << index << ") on the screen";
        return false;
    }
    clickAt(matches.at(index));
    return true;
}

bool ScreenUser::clickControl(const QString &name, QAccessible::Role role) const
{
    QAccessibleInterface *control = nullptr;
    waitUntil([&] {
        control = find(
            name, [role](QAccessibleInterface *node) { return node->role() == role && isClickable(node); });
        return control != nullptr;
    });
    if (!control) {
        ADD_FAILURE() << "no clickable \"" << name.toStdString() << "\" of role " << role << " on the screen";
        return false;
    }
    clickAt(control);
    return true;
}

bool ScreenUser::click(const QString &name) const
{
    return clickNth(name, 0);
}

bool ScreenUser::type(const QString &name, const QString &text) const
{
    QAccessibleInterface *field = nullptr;
    waitUntil([&] {
        field =
            find(name, [](QAccessibleInterface *node) { return node->role() == QAccessible::EditableText; });
        return field != nullptr;
    });
    if (!field) {
        ADD_FAILURE() << "no text field \"" << name.toStdString() << "\" on the screen";
        return false;
    }
    return typeInto(field, text);
}

bool ScreenUser::typeAfter(const QString &caption, const QString &text) const
{
    QAccessibleInterface *field = nullptr;
    waitUntil([&] {
        bool captionSeen = false;
        for (QAccessibleInterface *node : nodes()) {
            captionSeen = captionSeen || node->text(QAccessible::Name) == caption;
            if (captionSeen && node->role() == QAccessible::EditableText) {
                field = node;
                return true;
            }
        }
        return false;
    });
    if (!field) {
        ADD_FAILURE() << "no text field after \"" << caption.toStdString() << "\" on the screen";
        return false;
    }
    return typeInto(field, text);
}

bool ScreenUser::typeInto(QAccessibleInterface *field, const QString &text) const
{
    QWidget *widget = widgetOf(field);
    clickAt(field);
    widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Backspace);
    QTest::keyClicks(widget, text);
    // Under a desktop screen reader the platform's bridge holds each key until the reader has heard it,
    // then hands it on: the user looks for the text to appear before going on, as a person does.
    if (!ListeningScreenReader::readsEvents()) {
        waitUntil([&] {
            return field->isValid() &&
                   field->text(QAccessible::Value).compare(text, Qt::CaseInsensitive) == 0;
        });
    }
    return true;
}

bool ScreenUser::clickIn(const QString &container, const QString &name) const
{
    QAccessibleInterface *target = nullptr;
    waitUntil([&] {
        for (QAccessibleInterface *node : nodes()) {
            if (node->text(QAccessible::Name) != container)
                continue;
            QList<QAccessibleInterface *> inside;
            collect(node, inside, 0);
            for (QAccessibleInterface *candidate : inside) {
                if (candidate != node && candidate->text(QAccessible::Name) == name &&
                    isClickable(candidate)) {
                    target = candidate;
                    return true;
                }
            }
        }
        return false;
    });
    if (!target) {
        ADD_FAILURE() << "no clickable \"" << name.toStdString() << "\" in \"" << container.toStdString()
                      << "\" on the screen";
        return false;
    }
    clickAt(target);
    return true;
}

bool ScreenUser::clickBeside(const QString &shown, const QString &name) const
{
    QAccessibleInterface *target = nullptr;
    waitUntil([&] {
        QAccessibleInterface *label = find(shown);
        for (QAccessibleInterface *around = label ? label->parent() : nullptr; around && !target;
             around = around->parent()) {
            QList<QAccessibleInterface *> inside;
            collect(around, inside, 0);
            for (QAccessibleInterface *candidate : inside) {
                if (candidate->text(QAccessible::Name) == name && isClickable(candidate)) {
                    target = candidate;
                    break;
                }
            }
        }
        return target != nullptr;
    });
    if (!target) {
        ADD_FAILURE() << "no clickable \"" << name.toStdString() << "\" beside \"" << shown.toStdString()
                      << "\" on the screen";
        return false;
    }
    clickAt(target);
    return true;
}

bool ScreenUser::clickCell(const QString &table, const QString &rowText, const QString &column) const
{
    QAccessibleInterface *cell = nullptr;
    waitUntil([&] {
        QAccessibleTableInterface *cells = tableNamed(table);
        if (!cells)
            return false;
        int columnIndex = -1;
        for (int c = 0; c < cells->columnCount(); ++c) {
            if (cells->columnDescription(c) == column)
                columnIndex = c;
        }
        for (int r = 0; r < cells->rowCount() && columnIndex >= 0; ++r) {
            for (int c = 0; c < cells->columnCount(); ++c) {
                QAccessibleInterface *candidate = cells->cellAt(r, c);
                if (candidate && candidate->text(QAccessible::Name).contains(rowText)) {
                    cell = cells->cellAt(r, columnIndex);
                    return cell != nullptr;
                }
            }
        }
        return false;
    });
    if (!cell) {
        ADD_FAILURE() << "no \"" << column.toStdString() << "\" cell in the row of \""
                      << rowText.toStdString() << "\" in \"" << table.toStdString() << "\"";
        return false;
    }
    clickAt(cell);
    return true;
}

void ScreenUser::typeKeys(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    QTest::keyClicks(focus, text);
}

namespace
{

int eventsReadSoFar = 0;
int screensReadSoFar = 0;

void readEvent(QAccessibleEvent *event)
{
    // The bridge does not ask a destroyed object for anything.
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    QAccessibleInterface *node = event->accessibleInterface();
    if (!node || !node->isValid())
        return;
    ++eventsReadSoFar;
    (void)textsOf(node);
    (void)node->role();
    (void)node->state();
    (void)node->rect();
    if (QAccessibleInterface *parent = node->parent())
        (void)parent->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            (void)child->text(QAccessible::Name);
    }
}

void readWholeScreen()
{
    ++screensReadSoFar;
    (void)ScreenUser::readScreen();
}

} // namespace

ListeningScreenReader::ListeningScreenReader()
{
    // Under a desktop screen reader the platform's bridge must receive the events itself (an update handler
    // would take them from it); the reader on the bus reads them.
    if (readsEvents())
        QAccessible::installUpdateHandler(&readEvent);
    // Right after the change, in the next turn of the event loop, as a screen reader's queries arrive.
    const auto readSoon = [] { QTimer::singleShot(0, qApp, &readWholeScreen); };
    _connections << QObject::connect(&Navigator::instance(), &Navigator::routeChanged, qApp, readSoon)
                 << QObject::connect(&Navigator::instance(), &Navigator::dialogsChanged, qApp, readSoon);
}

ListeningScreenReader::~ListeningScreenReader()
{
    for (const QMetaObject::Connection &connection : _connections)
        QObject::disconnect(connection);
    if (readsEvents())
        QAccessible::installUpdateHandler(nullptr);
}

bool ListeningScreenReader::readsEvents()
{
    return !qEnvironmentVariableIsSet("TUNZO_DESKTOP_SCREEN_READER");
}

int ListeningScreenReader::eventsRead()
{
    return eventsReadSoFar;
}

int ListeningScreenReader::screensRead()
{
    return screensReadSoFar;
}

bool ListeningScreenReader::waitUntilTheDesktopReaderHasRead()
{
    const QString progress = qEnvironmentVariable("TUNZO_SCREEN_READER_PROGRESS");
    if (progress.isEmpty())
        return true;
    const auto treesRead = [&] {
        QFile file(progress);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed().toInt() : 0;
    };
    // The walk under way may have begun before the change: the one after it reads the page as it stands.
    const int wanted = treesRead() + 2;
    return waitUntil([&] { return treesRead() >= wanted; }, 60000);
}
