/*
 * Places the same hours form in three surroundings: bare inside a settings panel, as a wide page
 * of its own, and as a narrow sub-page. The form reads and changes the shared profile controller,
 * so these classes deal with margins, width and the place of the Save action, and pass no data
 * themselves. On both stand-alone pages, saving goes to the controller's
 * updateRestaurantWorkingHours.
 */
#include "features/admin/settings/view/operating_hours_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/operating_hours_body.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "features/admin/settings/view/wide_page_save.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

// The embedded form returns early with the body and a stretch; everything after that return builds
// the stand-alone page. The body is created without a parent and gets one from the layout it is
// added to, so both paths have to add it somewhere.
OperatingHoursDesktop::OperatingHoursDesktop(bool embedded, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("operatingHoursDesktop"));
    AdminProfileController &controller = SettingsViewParts::ensureProfileController();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new OperatingHoursBody(controller, OperatingHoursBody::Days::byWidth);
    if (embedded) {
        outer->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
        outer->addWidget(body);
        outer->addStretch(1);
        return;
    }

    // The body centred and at most kMaxBodyWidth wide, the page's own Save under the hours card.
    auto *centred = new QWidget;
    // A row of stretch, column, stretch does the centring. The column has the larger claim on the
    // width until it reaches its maximum, and the two stretches share the rest: with 1200 inside
    // the margins it gets 1000 and 100 stays free on each side.
    auto *row = new QHBoxLayout(centred);
    row->setContentsMargins(Spacing::s6, Spacing::s4, Spacing::s6, Spacing::s6);
    auto *column = new QVBoxLayout;
    column->setSpacing(Spacing::s4);
    body->setMaximumWidth(kMaxBodyWidth);
    column->addWidget(body);
    // The button may come back null, in which case the column simply goes without one.
    if (QWidget *save = WidePageSave::button(false, QStringLiteral("saveOperatingHours"),
                                             QStringLiteral("saveOperatingHours"),
                                             &AdminProfileController::updateRestaurantWorkingHours))
        column->addWidget(save, 0, Qt::AlignLeft);
    column->addStretch(1);
    // A layout has no maximum width of its own, so a plain widget carries the limit. setLayout
    // also makes that widget the parent of the body and the button, which were added while the
    // layout had no owner.
    auto *limit = new QWidget;
    limit->setMaximumWidth(kMaxBodyWidth);
    limit->setLayout(column);
    row->addStretch(0);
    row->addWidget(limit, 1);
    row->addStretch(0);

    // The page shows on a window at least 1024 wide, where the side menu takes part of the width: the header,
    // with a back control to the page it was opened from, and the Save stand whatever room the menu leaves.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("operatingHoursPage"));
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(0);
    pageColumn->addWidget(new AdminHeaderWidget(AdminHeaderWidget::Options{.showBackButton = true}, page));
    pageColumn->addWidget(plainScrollArea(centred), 1);
    outer->addWidget(
        new AppScaffold(page, AppScaffold::Options{.backgroundColour = AppTheme::pageBackground}, this));
}

// Uses the same body as the wide page but asks for one day card to a row whatever the width.
// Saving is handed to the frame as an action, so no button is added to the content.
OperatingHoursMobile::OperatingHoursMobile(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("operatingHoursMobile"));
    AdminProfileController &controller = SettingsViewParts::ensureProfileController();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s6);
    column->addWidget(new OperatingHoursBody(controller, OperatingHoursBody::Days::oneToARow));
    column->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        subPageFrame(trKey(QStringLiteral("operatingHours")), content,
                     SettingsViewParts::saving(&AdminProfileController::updateRestaurantWorkingHours)));
}
