/*
 * Wraps `body` in an AppScaffold that fills `page` edge to edge and returns it; `page` must not
 * have a layout yet, since a QWidget takes only one.
 */
#include "gui/frame/section_page_frame.h"

#include "gui/frame/app_scaffold.h"

#include <QVBoxLayout>

namespace SectionPageFrame
{

AppScaffold *fill(QWidget *page, QWidget *body, const QColor &background)
{
    AppScaffold::Options options;
    options.backgroundColour = background;
    options.showBackButton = false;
    auto *frame = new AppScaffold(body, options);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return frame;
}

} // namespace SectionPageFrame
