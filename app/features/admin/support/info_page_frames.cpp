/*
 * Nests a given widget in the surroundings of a page, from the inside out: centred() limits the
 * width, and widePage() or narrowPage() adds the bars. centred() and widePage() return widgets
 * without a parent, so the caller must place them.
 */
#include "features/admin/support/info_page_frames.h"

#include "gui/frame/admin_header_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace InfoPageFrames
{

QWidget *centred(QWidget *content, int maxWidth, int padding, bool scrolling)
{
    content->setMaximumWidth(maxWidth);
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(padding, padding, padding, padding);
    // The content grows first, up to its maximum, and the two stretches share the rest. A 1000
    // pixel holder with padding 32 has 936 left; content limited to 850 gets 43 on each side.
    row->addStretch(0);
    row->addWidget(content, 1);
    row->addStretch(0);
    row->setAlignment(content, Qt::AlignTop);
    if (!scrolling)
        return holder;
    auto *scroll = new QScrollArea;
    // Makes the holder follow the viewport's width, which the centring needs.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(holder);
    return scroll;
}

QWidget *widePage(QWidget *body, bool withHeader)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (withHeader)
        layout->addWidget(new AdminHeaderWidget(AdminHeaderWidget::Options{.showBackButton = true}));
    layout->addWidget(body, 1);
    return new AppScaffold(column,
                           AppScaffold::Options{.backgroundColour = AppTheme::white, .isShowAppBar = false});
}

QWidget *narrowPage(const QString &title, QWidget *body)
{
    return subPageFrame(title, body);
}

} // namespace InfoPageFrames
