#pragma once
// The settings page: the sidebar and panels on a window at least 1024 pixels wide, the menu of settings
// pages on a narrower one, a spinner while the sign-in banners load, or "No User Found" when nobody is
// signed in. It follows the width and the
// signed-in account at once; rebuilt after a language switch, it shows the panel that was chosen.

#include "features/admin/settings/view/settings_section.h"
#include "platform/page_view_state.h"

#include <QWidget>
#include <optional>

class SettingScreen : public QWidget, public PageViewState
{
    Q_OBJECT
public:
    explicit SettingScreen(QWidget *parent = nullptr);

    // The chosen panel of the wide page.
    QVariant viewState() const override;
    void restoreViewState(const QVariant &state) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Shown { none, loading, noUser, desktop, mobile };
    void rebuild(bool force);

    QWidget *_holder;
    QWidget *_content = nullptr;
    Shown _shown = Shown::none;
    std::optional<SettingsSection> _restoredSection; // for the next wide page
};
