/*
 * Lays out the wide settings page and swaps its panel when a section is chosen. A sidebar click,
 * the constructor and outside callers all go through selectSection(), which checks access, makes
 * sure a controller exists, marks the sidebar entry and puts the result of buildPanel() in the
 * row. Forms of the settings area are built here directly, while the remaining sections come from
 * SettingsPanels::build(). In both cases panelShell() supplies the title strip and the scrolling
 * body.
 */
#include "features/admin/settings/view/settings_screen_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/admin_info_desktop.h"
#include "features/admin/settings/view/edit_admin_info_desktop.h"
#include "features/admin/settings/view/language_toggle_widget.h"
#include "features/admin/settings/view/operating_hours_desktop.h"
#include "features/admin/settings/view/qr_upload_desktop.h"
#include "features/admin/settings/view/settings_panels.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "features/admin/settings/view/table_qr_theme_desktop.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/sub_header_bar.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace
{

using SaveAction = QCoro::Task<void> (AdminProfileController::*)();

// Walks settingsSections twice, first for the settings group and then for the account group, so
// entries keep the table's order within their group. A heading is added before its entries are
// filtered, so it shows even when none of them is allowed.
QWidget *sidebar(QButtonGroup *entries, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("settingsSidebar"));
    bar->setFixedWidth(220);
    auto *column = new QVBoxLayout(bar);
    for (const bool account : {false, true}) {
        auto *heading = new QLabel(
            trKey(account ? QStringLiteral("account") : QStringLiteral("settings")).toUpper(), bar);
        heading->setObjectName(account ? QStringLiteral("accountGroupHeading")
                                       : QStringLiteral("settingsGroupHeading"));
        StyleRole::set(heading, Style::Role::caption);
        heading->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
        column->addWidget(heading);
        for (const SettingsSectionInfo &info : settingsSections) {
            if (!info.inSidebar || info.accountGroup != account || !settingsSectionAllowed(info.section))
                continue;
            // "&&" shows an "&"; a single one would mark a keyboard shortcut.
            const QString title = settingsSectionTitle(info.section);
            auto *entry = new QPushButton(QString(title).replace(u'&', QStringLiteral("&&")), bar);
            entry->setObjectName(QString::fromLatin1(info.objectName));
            entry->setAccessibleName(title);
            entry->setCheckable(true);
            StyleRole::set(entry, Style::Role::option);
            // The section's number serves as the button id: idClicked is cast back to a section,
            // and selectSection() looks up the entry to check by the same number.
            entries->addButton(entry, int(info.section));
            column->addWidget(entry);
        }
    }
    column->addStretch(1);
    return bar;
}

// Takes over `body` and `headerAction`, which become children of the panel through the scroll area
// and the strip's layout. `headerAction` may be null, and the title then has the strip to itself;
// `body` must be a widget.
QWidget *panelShell(const QString &title, QWidget *body, QWidget *headerAction)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("settingsPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *strip = new QWidget;
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(0, 0, 0, 0);
    // Every panel's bar is as tall as one that holds a Save button.
    strip->setMinimumHeight(ActionButtonWidget::heightWithText());
    auto *titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("panelTitle"));
    titleLabel->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    stripRow->addWidget(titleLabel, 1);
    if (headerAction)
        stripRow->addWidget(headerAction);
    column->addWidget(new SubHeaderBar(strip));
    auto *scroll = new QScrollArea;
    // Lets the body fill the panel's width and grow with it; without this the scroll area would
    // leave the body at its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    return panel;
}

// `action` is the controller method that a tap runs through SettingsViewParts::saving(), so the
// button needs no pointer to the form beside it. `withTick` only switches the icon; of the panels
// here, the profile form alone asks for it.
QWidget *saveButton(SaveAction action, bool withTick)
{
    ActionButtonWidget::Options options;
    options.text = trKey(QStringLiteral("invSave"));
    options.icon = AppIcon::check;
    options.showIcon = withTick;
    options.onTap = SettingsViewParts::saving(action);
    auto *button = new ActionButtonWidget(options);
    button->setObjectName(QStringLiteral("panelSave"));
    button->setAccessibleName(options.text);
    return button;
}

} // namespace

SettingsScreenDesktop::SettingsScreenDesktop(QWidget *parent)
    : QWidget(parent), _entries(new QButtonGroup(this)), _row(new QHBoxLayout)
{
    // The admin header above the sidebar and the panel.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AdminHeaderWidget(this));
    column->addLayout(_row, 1);
    _row->setContentsMargins(0, 0, 0, 0);
    _row->addWidget(sidebar(_entries, this));
    // idClicked comes from user clicks and not from setChecked(), so selectSection() can check an
    // entry without calling itself again.
    connect(_entries, &QButtonGroup::idClicked, this,
            [this](int id) { selectSection(static_cast<SettingsSection>(id)); });
    // Comes last because it needs the sidebar's entries to check one and the filled row to put the
    // panel after the sidebar. When no section is allowed, userDetails is the fallback.
    selectSection(firstAllowedSettingsSection().value_or(SettingsSection::userDetails));
}

void SettingsScreenDesktop::selectSection(SettingsSection section)
{
    // A section the signed-in account may not open shows the first one it may.
    if (!settingsSectionAllowed(section))
        section = firstAllowedSettingsSection().value_or(SettingsSection::userDetails);
    // Must come before buildPanel(): a form such as QrUploadDesktop holds a reference to the
    // controller from its construction on.
    SettingsViewParts::ensureProfileController();
    _selected = section;
    // button() gives null for a section without a sidebar entry. The group is exclusive, so
    // checking one entry unchecks the one before.
    if (QAbstractButton *entry = _entries->button(int(section)))
        entry->setChecked(true);
    QWidget *panel = buildPanel(section);
    // Choosing the section that is already open also gets here, so its panel is built anew instead
    // of being reused.
    replaceWidgetLater(_row, _panel, panel);
}

// Sections that return inside the switch are built here; those that break out of it share the
// SettingsPanels call at the end. The switch has no default, so a section without a case would
// take that shared path too.
QWidget *SettingsScreenDesktop::buildPanel(SettingsSection section)
{
    QString title = settingsSectionTitle(section);
    switch (section) {
    case SettingsSection::profileSettings:
        return panelShell(title, new EditAdminInfoDesktop(true),
                          saveButton(&AdminProfileController::updateRestaurantProfile, true));
    case SettingsSection::qrAndUpi:
        return panelShell(title, new QrUploadDesktop(true),
                          saveButton(&AdminProfileController::createPaymentGST, false));
    case SettingsSection::tableQrTheme:
        return panelShell(title, new TableQrThemeDesktop(true), nullptr);
    case SettingsSection::operatingHours:
        return panelShell(title, new OperatingHoursDesktop(true),
                          saveButton(&AdminProfileController::updateRestaurantWorkingHours, false));
    case SettingsSection::language:
        return panelShell(title, new LanguageToggleWidget, nullptr);
    case SettingsSection::userDetails:
        return panelShell(title, new AdminInfoDesktop, nullptr);
    case SettingsSection::support:
        // The panel's title has its own key here, replacing the sidebar title set above.
        title = trKey(QStringLiteral("support"));
        break;
    case SettingsSection::googleReview:
    case SettingsSection::loyalty:
    case SettingsSection::waitersAndStaff:
    case SettingsSection::aboutTunzo:
        break;
    }
    QWidget *panel = SettingsPanels::build(section);
    // build() gives null when no builder is installed or the builder has no panel for the section;
    // an empty widget then stands in, so the title strip still shows above a blank body.
    return panelShell(title, panel ? panel : new QWidget, nullptr);
}
