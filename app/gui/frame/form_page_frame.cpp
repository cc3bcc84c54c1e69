/*
 * Puts a form into a scroll area and wraps it in an AppScaffold that fills the given page. Both
 * builders install a layout on the page, so it must not have one yet, and each is meant to run
 * once per page.
 */
#include "gui/frame/form_page_frame.h"

#include "gui/kit/plain_scroll_area.h"

#include "gui/frame/admin_header_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme.h"

#include <QVBoxLayout>

namespace FormPageFrame
{

QScrollArea *scrolling(QWidget *content)
{
    QScrollArea *scroll = plainScrollArea(content);
    scroll->setObjectName(QStringLiteral("formScroll"));
    return scroll;
}

void buildDesktop(QWidget *page, CommonPageHeader::Options header, QWidget *form)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Checked only while building; a later resize neither adds nor removes this header.
    if (Helpers::isDesktop())
        column->addWidget(new AdminHeaderWidget(body));
    column->addWidget(new CommonPageHeader(std::move(header), body));
    column->addWidget(scrolling(form), 1);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    // The headers are already part of the body, so the scaffold's own app bar is switched off.
    outer->addWidget(new AppScaffold(
        body, AppScaffold::Options{.backgroundColour = AppTheme::white, .isShowAppBar = false}, page));
}

void buildMobile(QWidget *page, SubScreenAppBar::Options bar, QWidget *form)
{
    // An invalid colour means the caller chose none.
    if (!bar.backgroundColour.isValid())
        bar.backgroundColour = AppTheme::appBarBackground;
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AppScaffold(scrolling(form),
                                     AppScaffold::Options{.appBar = new SubScreenAppBar(std::move(bar)),
                                                          .backgroundColour = AppTheme::white},
                                     page));
}

} // namespace FormPageFrame
