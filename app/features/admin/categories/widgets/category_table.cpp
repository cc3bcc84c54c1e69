/*
 * Shows categories as table rows and opens the editor for the row that is clicked. setCategories()
 * keeps a copy of the list in row order, and the click handler uses the row number as an index
 * into it, so sorting or moving rows in the view alone would open the wrong category. Pictures and
 * status are cell widgets made by CategoryVisuals, while the name is an ordinary item painted by
 * the table.
 */
#include "features/admin/categories/widgets/category_table.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/widgets/category_visuals.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QHBoxLayout>
#include <QHeaderView>

namespace
{

constexpr int kImageColumnWidth = 70;
constexpr int kThumbnailSize = 34;

// A cell holding `child`; taps and the hover tint go to the table beneath.
QWidget *cellOf(QWidget *child, Qt::Alignment alignment)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    // Qt::AlignCenter does not contain AlignLeft, so the thumbnail gets no left margin while the
    // status line does.
    row->setContentsMargins(alignment.testFlag(Qt::AlignLeft) ? Spacing::s1 : 0, 0, 0, 0);
    row->addWidget(child, 0, alignment);
    // A cell widget lies over the table and would otherwise take the mouse events itself, and
    // cellClicked would not fire for the picture and status columns.
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    return cell;
}

} // namespace

CategoryTable::CategoryTable(CategoriesController *controller, QWidget *parent)
    : QTableWidget(0, 3, parent), _controller(controller)
{
    setObjectName(QStringLiteral("categoryTable"));
    StyleRole::set(this, Style::Role::list);
    setHorizontalHeaderLabels(
        {QStringLiteral("IMAGE"), QStringLiteral("CATEGORY NAME"), QStringLiteral("STATUS")});
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
    // Users cannot drag the columns; their widths are set in resizeEvent().
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(52);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setMouseTracking(true);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        // Guards the lookup, as the row number comes from the view and the list from
        // setCategories().
        if (row >= 0 && row < _categories.size())
            CategoryVisuals::openEditor(_controller, _categories.at(row));
    });
}

// Replaces all rows. The copy is stored first so that row numbers and _categories agree once the
// rows exist; an empty list leaves just the header.
void CategoryTable::setCategories(const QList<Category> &categories)
{
    _categories = categories;
    clearContents();
    setRowCount(int(categories.size()));
    for (int row = 0; row < categories.size(); ++row) {
        const Category &category = categories.at(row);
        QWidget *thumbnail = CategoryVisuals::picture(category, kThumbnailSize);
        thumbnail->setFixedWidth(kThumbnailSize);
        setItem(row, 0, new QTableWidgetItem);
        setCellWidget(row, 0, cellOf(thumbnail, Qt::AlignCenter));
        setItem(row, 1, new QTableWidgetItem(CategoryVisuals::displayName(category)));
        // The status pill (a dot and the word) is drawn by its widget; the item carries the word for
        // screen readers.
        auto *status = new QTableWidgetItem;
        status->setData(Qt::AccessibleTextRole, CategoryVisuals::statusText(category));
        setItem(row, 2, status);
        setCellWidget(row, 2,
                      cellOf(CategoryVisuals::statusLine(category), Qt::AlignLeft | Qt::AlignVCenter));
    }
}

// Divides the width left beside the image column. The last column takes the remainder instead of
// its own rounded share, so no pixel is lost: a viewport of 800 leaves 730, split into 486 and
// 244.
void CategoryTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    // A viewport narrower than the image column gives 0 here instead of a negative width.
    const int rest = qMax(0, viewport()->width() - kImageColumnWidth);
    setColumnWidth(0, kImageColumnWidth);
    setColumnWidth(1, rest * 4 / 6);
    setColumnWidth(2, rest - rest * 4 / 6);
}
