/*
 * Builds a scrollable page of placeholder boxes from fixed sizes, without reading any data.
 * Layouts and boxes are created without a parent and get one when they are added to the page,
 * which the scroll area then takes over. The returned scroll area has no parent, so the caller
 * must give it one or delete it.
 */
#include "features/admin/analytics/view/analytics_loading_skeleton.h"

#include "gui/kit/skeleton_box.h"
#include "gui/theme/spacing.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// `count` boxes of equal width in a row, 16 apart.
QHBoxLayout *equalBoxes(int count, int height, int radius)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing::s4);
    for (int i = 0; i < count; ++i)
        row->addWidget(new SkeletonBox(0, height, radius), 1);
    return row;
}

} // namespace

namespace AnalyticsLoadingSkeleton
{

QWidget *build()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(Spacing::s6, Spacing::s5, Spacing::s6, Spacing::s8);
    // With no automatic spacing, the explicit gaps below are the only ones.
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(new SkeletonBox(140, 28, 8));
    titles->addWidget(new SkeletonBox(240, 16, 6));
    header->addLayout(titles);
    header->addStretch(1);
    header->addWidget(new SkeletonBox(160, 40, 12));
    column->addLayout(header);
    column->addSpacing(28);
    column->addLayout(equalBoxes(4, 130, 20));
    column->addSpacing(28);
    column->addWidget(new SkeletonBox(180, 20, 6));
    column->addSpacing(14);
    column->addLayout(equalBoxes(3, 160, 16));
    column->addSpacing(28);
    column->addWidget(new SkeletonBox(180, 20, 6));
    column->addSpacing(14);
    column->addLayout(equalBoxes(2, 280, 16));
    // Takes up spare height so the boxes stay at the top.
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("analyticsSkeleton"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the viewport's width, which the rows then share out.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

} // namespace AnalyticsLoadingSkeleton
