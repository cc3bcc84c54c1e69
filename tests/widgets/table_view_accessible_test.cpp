// The nodes of a table view and its cells: a shown table reads its cells by their text under their column
// headers; a table on a page that is hidden under another page, or that lies outside its window, reads as
// neither visible nor on screen, so a screen reader's review skips rows nobody sees.

#include "gui/kit/table_view_accessible.h"

#include <QAccessible>
#include <QHeaderView>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A window whose stack shows the table's page first and can put another page over it.
struct TablePage {
    TablePage()
    {
        TableViewAccessible::install();
        model.setHorizontalHeaderLabels({QStringLiteral("ORDER ID"), QStringLiteral("CUSTOMER")});
        for (const auto &[id, name] : {std::pair{"#101", "Asha"}, {"#102", "Ravi"}, {"#103", "Meera"}})
            model.appendRow(
                {new QStandardItem(QString::fromLatin1(id)), new QStandardItem(QString::fromLatin1(name))});
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        view = new QTableView;
        view->setAccessibleName(QStringLiteral("Orders"));
        view->setModel(&model);
        layout->addWidget(view);
        stack.addWidget(page);
        stack.addWidget(new QWidget);
        stack.resize(500, 400);
        stack.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&stack));
    }

    QAccessibleTableInterface *table() const
    {
        return QAccessible::queryAccessibleInterface(view)->tableInterface();
    }
    QAccessibleInterface *cell(int row, int column) const { return table()->cellAt(row, column); }

    QStandardItemModel model;
    QStackedWidget stack;
    QTableView *view = nullptr;
};

TEST(TableViewAccessible, AShownTableReadsItsCellsUnderTheirColumnHeaders)
{
    TablePage page;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(page.view);
    ASSERT_NE(page.table(), nullptr);
    EXPECT_EQ(node->role(), QAccessible::Table);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Orders"));
    EXPECT_EQ(page.table()->rowCount(), 3);
    EXPECT_EQ(page.table()->columnCount(), 2);
    EXPECT_EQ(page.table()->columnDescription(1), QStringLiteral("CUSTOMER"));

    QAccessibleInterface *ravi = page.cell(1, 1);
    ASSERT_NE(ravi, nullptr);
    EXPECT_EQ(ravi->text(QAccessible::Name), QStringLiteral("Ravi"));
    EXPECT_EQ(ravi->role(), QAccessible::Cell);
    EXPECT_FALSE(ravi->state().invisible);
    EXPECT_FALSE(ravi->state().offscreen);
    EXPECT_EQ(ravi->parent(), node);
    EXPECT_TRUE(page.view->viewport()->rect().contains(ravi->rect().center() -
                                                       page.view->viewport()->mapToGlobal(QPoint(0, 0))));
    QAccessibleTableCellInterface *place = ravi->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 1);
    EXPECT_EQ(place->columnIndex(), 1);
    const QList<QAccessibleInterface *> headers = place->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.first()->text(QAccessible::Name), QStringLiteral("CUSTOMER"));
    EXPECT_EQ(headers.first()->role(), QAccessible::ColumnHeader);

    // The children, in the grid the view numbers its accessibility events by: the header row (the corner
    // while row headers are shown, then the column headers), then row by row the row's header and its cells.
    // Each child knows its place, and none lies past the last.
    const auto children = [node] {
        QStringList names;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            EXPECT_NE(child, nullptr) << i;
            if (!child)
                continue;
            EXPECT_EQ(node->indexOfChild(child), i);
            names << child->text(QAccessible::Name);
        }
        EXPECT_EQ(node->child(node->childCount()), nullptr);
        return names;
    };
    EXPECT_EQ(children(), (QStringList{"", "ORDER ID", "CUSTOMER", "1", "#101", "Asha", "2", "#102", "Ravi",
                                       "3", "#103", "Meera"}));
    page.view->verticalHeader()->hide();
    EXPECT_EQ(children(),
              (QStringList{"ORDER ID", "CUSTOMER", "#101", "Asha", "#102", "Ravi", "#103", "Meera"}));
    EXPECT_EQ(node->childAt(ravi->rect().center().x(), ravi->rect().center().y()), ravi);
}

// Each way a table leaves the screen while its window stays, and the way back.
struct Away {
    const char *how;
    std::function<void(TablePage &)> leave;
    std::function<void(TablePage &)> comeBack;
};

TEST(TableViewAccessible, TheCellsOfATableNobodySeesAreInvisibleAndOffScreenUntilItIsShownAgain)
{
    const QList<Away> cases{
        {"its page under another page", [](TablePage &p) { p.stack.setCurrentIndex(1); },
         [](TablePage &p) { p.stack.setCurrentIndex(0); }},
        {"the table moved outside its window",
         [](TablePage &p) {
             p.view->parentWidget()->layout()->removeWidget(p.view);
             p.view->move(2000, 2000);
         },
         [](TablePage &p) { p.view->move(0, 0); }},
    };
    for (const Away &away : cases) {
        SCOPED_TRACE(away.how);
        TablePage page;
        page.view->verticalHeader()->hide();
        QAccessibleInterface *cell = page.cell(2, 0);
        QAccessibleInterface *header = page.cell(0, 1)->tableCellInterface()->columnHeaderCells().value(0);
        ASSERT_NE(header, nullptr);
        for (QAccessibleInterface *item : {cell, header})
            EXPECT_FALSE(item->state().invisible) << item->text(QAccessible::Name).toStdString();

        away.leave(page);
        QCoreApplication::processEvents();
        for (QAccessibleInterface *item :
             {cell, header,
              static_cast<QAccessibleInterface *>(QAccessible::queryAccessibleInterface(page.view))}) {
            EXPECT_TRUE(item->state().invisible) << item->text(QAccessible::Name).toStdString();
            EXPECT_TRUE(item->state().offscreen) << item->text(QAccessible::Name).toStdString();
        }

        away.comeBack(page);
        QCoreApplication::processEvents();
        for (QAccessibleInterface *item : {cell, header}) {
            EXPECT_FALSE(item->state().invisible) << item->text(QAccessible::Name).toStdString();
            EXPECT_FALSE(item->state().offscreen) << item->text(QAccessible::Name).toStdString();
        }
    }
}

// A reader that asks for a cell after the rows changed reads the row now at that place, never a node of a
// row that is gone; a reader that dropped the table's node and made it again still reads the rows.
TEST(TableViewAccessible, AfterTheRowsChangeACellIsReadFromTheRowNowInItsPlace)
{
    TablePage page;
    const QAccessible::Id before = QAccessible::uniqueId(page.cell(0, 1));
    page.model.removeRow(0);
    EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr);
    EXPECT_EQ(page.cell(0, 1)->text(QAccessible::Name), QStringLiteral("Ravi"));

    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(page.view)));
    page.model.clear();
    page.model.appendRow(
        {new QStandardItem(QStringLiteral("#104")), new QStandardItem(QStringLiteral("Kiran"))});
    EXPECT_EQ(page.table()->rowCount(), 1);
    EXPECT_EQ(page.cell(0, 1)->text(QAccessible::Name), QStringLiteral("Kiran"));
    EXPECT_EQ(page.cell(1, 0), nullptr);
}

} // namespace
