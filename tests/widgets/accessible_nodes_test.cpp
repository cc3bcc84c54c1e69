// The accessible nodes the kit gives widgets: scroll areas, pressable cards, the item view's editors, the
// application's open pop-ups and the names of icon-only buttons. A screen reader keeps the ids of the nodes
// it was told about and asks them again later, so a node must go when its widget goes, and a node's answers
// must never read a widget that is already deleted.

#include "gui/kit/icon_button_names.h"
#include "gui/kit/item_view_editors_accessible.h"
#include "gui/kit/popup_windows_accessible.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/kit/scroll_area_accessible.h"
#include "localization/app_translations.h"
#include "platform/translator.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A reader counts a node's children, the page changes, and it asks for the ones it counted.
TEST(ScrollAreaAccessible, AnIndexCountedBeforeAScrollBarWentIsAnsweredWithNoChild)
{
    ScrollAreaAccessible::install();
    QScrollArea area;
    area.resize(200, 200);
    auto *content = new QWidget;
    content->setMinimumSize(100, 1000);
    area.setWidget(content);
    area.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(area.verticalScrollBar()->isVisible());

    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&area);
    const int counted = node->childCount();
    EXPECT_EQ(counted, 2) << "the viewport and the vertical scroll bar";
    EXPECT_EQ(node->child(0)->object(), area.viewport());
    QAccessibleInterface *bar = node->child(1);
    EXPECT_EQ(node->indexOfChild(bar), 1);

    content->setMinimumSize(100, 50);
    content->resize(100, 50);
    QCoreApplication::processEvents();
    ASSERT_FALSE(area.verticalScrollBar()->isVisible());
    EXPECT_EQ(node->childCount(), 1);
    for (const int index : {counted - 1, counted, counted + 5, -1})
        EXPECT_EQ(node->child(index), nullptr) << index;
    EXPECT_EQ(node->role(), QAccessible::Client);
}

// A base class that names the widget while it is built: Qt makes the widget's node for this class then,
// as it does when a reader asks during construction. The node's id is what the reader would keep.
class NamedInItsConstructor : public QWidget
{
    Q_OBJECT

public:
    NamedInItsConstructor()
    {
        setAccessibleName(QStringLiteral("named"));
        baseNodeId = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this));
    }
    QAccessible::Id baseNodeId = 0;
};

class MarkedFirst : public NamedInItsConstructor
{
    Q_OBJECT

public:
    MarkedFirst() { PressableAccessible::mark(this); }
};

class NamedThenMarked : public NamedInItsConstructor
{
    Q_OBJECT

public:
    NamedThenMarked()
    {
        setAccessibleName(QStringLiteral("card"));
        (void)QAccessible::queryAccessibleInterface(this);
        PressableAccessible::mark(this);
    }
};

TEST(PressableAccessible, AMarkedWidgetIsAButtonWithAPressActionWhileItIsPressable)
{
    MarkedFirst card;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&card);
    EXPECT_EQ(node->role(), QAccessible::Button);
    EXPECT_TRUE(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    PressableAccessible::mark(&card, false);
    EXPECT_NE(node->role(), QAccessible::Button);
    EXPECT_FALSE(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST(PressableAccessible, MarkingNeverLeavesANodeOfTheWidgetBehindIt)
{
    for (const bool markedFirst : {true, false}) {
        QWidget *card = markedFirst ? static_cast<QWidget *>(new MarkedFirst) : new NamedThenMarked;
        const QAccessible::Id baseNode = static_cast<NamedInItsConstructor *>(card)->baseNodeId;
        ASSERT_NE(baseNode, 0u);
        delete card;
        EXPECT_EQ(QAccessible::accessibleInterface(baseNode), nullptr)
            << "a node the reader was told about outlives its widget (marked first: " << markedFirst << ")";
    }
}

// A child that asks its parent's node for its children while it is deleted, as the accessibility bridge
// does when it reports the child's destruction.
class AsksItsParentWhenDeleted : public QLabel
{
public:
    using QLabel::QLabel;
    ~AsksItsParentWhenDeleted() override
    {
        if (QAccessibleInterface *parentNode = QAccessible::queryAccessibleInterface(parentWidget()))
            childrenSeen = parentNode->childCount();
    }
    static inline int childrenSeen = -1;
};

TEST(ItemViewEditorsAccessible, TheContainerListsTheViewsEditorsAndNeverReadsTheViewAfterItIsGone)
{
    auto *container = new QWidget;
    auto *view = new QTableView;
    ItemViewEditorsAccessible::expose(container, view);
    auto *layout = new QVBoxLayout(container);
    layout->addWidget(view);
    auto *lateChild = new AsksItsParentWhenDeleted(QStringLiteral("after the view"), container);
    container->show();
    auto *editor = new QLabel(QStringLiteral("editor"), view->viewport());
    editor->show();

    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(container);
    const int children = node->childCount();
    EXPECT_EQ(node->child(children - 1)->object(), editor);
    EXPECT_EQ(node->indexOfChild(QAccessible::queryAccessibleInterface(editor)), children - 1);

    (void)lateChild;
    delete container;
    EXPECT_EQ(AsksItsParentWhenDeleted::childrenSeen, 0) << "the view and its editor were already gone";
}

// The windows and pop-ups a screen reader finds under the application's node.
QList<QObject *> applicationChildren()
{
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QList<QObject *> children;
    for (int i = 0; i < application->childCount(); ++i)
        children << application->child(i)->object();
    return children;
}

TEST(PopupWindowsAccessible, AnOpenMenuOrChooserIsUnderTheApplicationUntilItCloses)
{
    PopupWindowsAccessible::install();
    QWidget window;
    window.resize(300, 200);
    window.show();
    QMenu menu(&window);
    menu.addAction(QStringLiteral("Logout"));
    QFrame chooser(&window, Qt::Popup);
    chooser.resize(100, 100);
    for (QWidget *popup : {static_cast<QWidget *>(&menu), static_cast<QWidget *>(&chooser)}) {
        EXPECT_FALSE(applicationChildren().contains(popup));
        popup->show();
        const QList<QObject *> shown = applicationChildren();
        EXPECT_TRUE(shown.contains(&window));
        ASSERT_TRUE(shown.contains(popup)) << popup->metaObject()->className();
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(popup);
        EXPECT_EQ(application->child(application->indexOfChild(node)), node);
        popup->close();
        EXPECT_FALSE(applicationChildren().contains(popup));
        EXPECT_EQ(application->child(application->childCount()), nullptr);
    }
}

TEST(IconButtonNames, AnUnnamedIconButtonIsReadByItsGlyphsActionInTheLanguageShown)
{
    IconButtonNames::install();
    Translator::instance().setTable(AppTranslations::keys());
    struct Case {
        std::function<void(QToolButton *)> make;
        QString english;
        QString hindi;
    };
    const QList<Case> cases{
        {[](QToolButton *b) { b->setIcon(AppIcons::icon(AppIcon::close, Qt::black)); }, "Close", "बंद करें"},
        {[](QToolButton *b) { b->setIcon(AppIcons::icon(AppIcon::deleteBin, Qt::red)); }, "Delete", "हटाएँ"},
        // The maker's name and the button's own words win; a glyph that names no action gives no name.
        {[](QToolButton *b) {
             b->setIcon(AppIcons::icon(AppIcon::edit, Qt::black));
             b->setAccessibleName(QStringLiteral("Edit Table"));
         },
         "Edit Table", "Edit Table"},
        {[](QToolButton *b) {
             b->setIcon(AppIcons::icon(AppIcon::add, Qt::black));
             b->setText(QStringLiteral("Add Item"));
         },
         "Add Item", "Add Item"},
        {[](QToolButton *b) { b->setIcon(AppIcons::icon(AppIcon::star, Qt::black)); }, "", ""},
    };
    for (const Case &c : cases) {
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        QToolButton button;
        c.make(&button);
        button.show();
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&button);
        EXPECT_EQ(node->text(QAccessible::Name), c.english);
        Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
        EXPECT_EQ(node->text(QAccessible::Name), c.hindi);
    }
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));

    QLineEdit search;
    search.setClearButtonEnabled(true);
    search.addAction(AppIcons::icon(AppIcon::search, Qt::gray), QLineEdit::LeadingPosition);
    search.setText(QStringLiteral("dosa"));
    search.show();
    QStringList names;
    for (QToolButton *inside : search.findChildren<QToolButton *>())
        names << QAccessible::queryAccessibleInterface(inside)->text(QAccessible::Name);
    names.sort();
    EXPECT_EQ(names, (QStringList{"Clear", "Search..."}));
}

} // namespace

#include "accessible_nodes_test.moc"
