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

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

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
    auto *row = new QHBoxLayout(centred);
    row->setContentsMargins(Spacing::s6, Spacing::s4, Spacing::s6, Spacing::s6);
    auto *column = new QVBoxLayout;
    column->setSpacing(Spacing::s4);
    body->setMaximumWidth(kMaxBodyWidth);
    column->addWidget(body);
    _save = WidePageSave::button(false, QStringLiteral("saveOperatingHours"),
                                 QStringLiteral("saveOperatingHours"),
                                 &AdminProfileController::updateRestaurantWorkingHours);
    if (_save)
        column->addWidget(_save, 0, Qt::AlignLeft);
    column->addStretch(1);
    auto *limit = new QWidget;
    limit->setMaximumWidth(kMaxBodyWidth);
    limit->setLayout(column);
    row->addStretch(0);
    row->addWidget(limit, 1);
    row->addStretch(0);

    _page = new QWidget;
    _page->setObjectName(QStringLiteral("operatingHoursPage"));
    auto *pageColumn = new QVBoxLayout(_page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(0);
    _header = new AdminHeaderWidget(_page);
    pageColumn->addWidget(_header);
    pageColumn->addWidget(plainScrollArea(centred), 1);
    _header->setVisible(false);
    if (_save)
        _save->setVisible(false);
    _page->installEventFilter(this);
    outer->addWidget(
        new AppScaffold(_page, AppScaffold::Options{.backgroundColour = AppTheme::pageBackground}, this));
}

bool OperatingHoursDesktop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _page && event->type() == QEvent::Resize) {
        const bool wide = _page->width() >= kWidePageFrom;
        _header->setVisible(wide);
        if (_save)
            _save->setVisible(wide);
    }
    return QWidget::eventFilter(watched, event);
}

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
