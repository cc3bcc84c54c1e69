/*
 * Assembles a sub-page from the inside out: the body goes into a scroll area, that goes under the
 * app bar in a column, and the column goes into the scaffold that is returned.
 */
#include "gui/frame/sub_page_frame.h"

#include "gui/frame/app_scaffold.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/theme/app_theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

QWidget *subPageFrame(const QString &title, QWidget *body, std::function<void()> onSave)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    SubScreenAppBar::Options bar;
    bar.title = title;
    bar.onSave = std::move(onSave);
    layout->addWidget(new SubScreenAppBar(bar));
    // Only the scroll area stretches, so the bar keeps its height and stays put while the body
    // scrolls.
    layout->addWidget(scroll, 1);
    AppScaffold::Options frame;
    frame.isShowAppBar = false;
    frame.backgroundColour = AppTheme::pageBackground;
    return new AppScaffold(column, frame);
}
