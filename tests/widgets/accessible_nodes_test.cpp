// The accessible nodes the kit gives widgets: scroll areas, pressable cards and the item view's editors. A
// screen reader keeps the ids of the nodes it was told about and asks them again later, so a node must go
// when its widget goes, and a node's answers must never read a widget that is already deleted.

#include "gui/kit/item_view_editors_accessible.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/kit/scroll_area_accessible.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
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

} // namespace

#include "accessible_nodes_test.moc"
