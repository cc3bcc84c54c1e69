#pragma once
// The wide settings page: the admin header above a sidebar of sections beside the panel of the chosen one. A
// panel is a header strip with its title and, for the forms, a Save button that runs the form's save, above
// the embedded form.

#include "features/admin/settings/view/settings_section.h"

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;

class SettingsScreenDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsScreenDesktop(QWidget *parent = nullptr);

    SettingsSection selectedSection() const { return _selected; }
    // Makes sure a settings controller is registered, then shows the section's panel.
    void selectSection(SettingsSection section);

private:
    QWidget *buildPanel(SettingsSection section);

    SettingsSection _selected = SettingsSection::profileSettings;
    QButtonGroup *_entries;
    QHBoxLayout *_row;
    QWidget *_panel = nullptr;
};
