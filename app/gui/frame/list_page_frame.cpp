/*
 * Arranges widgets made by the caller into a page, in a wide and a narrow form. Each function
 * installs the page's only layout, so a page calls one of them, once, and must supply search,
 * action and body; the layouts then give these widgets their parent.
 */
#include "gui/frame/list_page_frame.h"

#include "gui/frame/admin_header_widget.h"
#include "gui/frame/sub_header_bar.h"
#include "gui/theme/spacing.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ListPageFrame
{

void buildDesktop(QWidget *page, Parts parts)
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    parts.search->setFixedWidth(320);
    row->addWidget(parts.search);
    row->addStretch();
    row->addWidget(parts.action);

    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        new AdminHeaderWidget(AdminHeaderWidget::Options{.showBackButton = parts.showBackButton}, page));
    column->addWidget(new SubHeaderBar(strip, QMargins(20, 8, 20, 8), page));
    column->addWidget(parts.body, 1);
    // A null footer is allowed and leaves the bottom to the body.
    if (parts.footer)
        column->addWidget(parts.footer);
}

// No header is built here, so showBackButton has no effect.
void buildMobile(QWidget *page, Parts parts)
{
    auto *row = new QHBoxLayout;
    row->addWidget(parts.search, 1);
    row->addSpacing(Spacing::s2);
    row->addWidget(parts.action);

    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, 0);
    column->addLayout(row);
    column->addWidget(parts.body, 1);
}

} // namespace ListPageFrame
