/*
 * Shows one content widget at a time inside an app frame without a back button, and swaps it when
 * the session or the width changes. The user signal, the banner loading signal and resizeEvent()
 * all end in rebuild(), which picks the content, carries the chosen section over and replaces the
 * old widget. viewState() and restoreViewState() let the chosen section outlive the page; a
 * section restored before a wide page exists waits in _restoredSection.
 */
#include "features/admin/settings/view/setting_screen.h"

#include "features/admin/settings/view/settings_screen_desktop.h"
#include "features/admin/settings/view/settings_screen_mobile.h"
#include "gui/frame/app_scaffold.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"
#include "session/session_state.h"
#include "session/sign_in_banners.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

SettingScreen::SettingScreen(QWidget *parent) : QWidget(parent), _holder(new QWidget)
{
    setObjectName(QStringLiteral("settingScreen"));
    new QVBoxLayout(_holder);
    _holder->layout()->setContentsMargins(0, 0, 0, 0);
    AppScaffold::Options frame;
    frame.showBackButton = false;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppScaffold(_holder, frame));
    // Forced, because a new account can need the same kind of page with other data: the narrow
    // page, for one, reads the user and restaurant once, in its constructor.
    connect(&SessionState::instance(), &SessionState::currentUserChanged, this, [this] { rebuild(true); });
    connect(&SignInBanners::instance(), &SignInBanners::loadingChanged, this, [this] { rebuild(false); });
    rebuild(true);
}

QVariant SettingScreen::viewState() const
{
    const auto *desktop = qobject_cast<const SettingsScreenDesktop *>(_content);
    // Only the wide page has a section to keep; for other contents the result is an invalid
    // QVariant, which restoreViewState() ignores.
    return desktop ? QVariant(int(desktop->selectedSection())) : QVariant();
}

void SettingScreen::restoreViewState(const QVariant &state)
{
    if (!state.isValid())
        return;
    const auto section = static_cast<SettingsSection>(state.toInt());
    if (auto *desktop = qobject_cast<SettingsScreenDesktop *>(_content))
        desktop->selectSection(section);
    else
        _restoredSection = section; // the page is wide once it has its width
}

void SettingScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rebuild(false);
}

void SettingScreen::rebuild(bool force)
{
    const bool signedIn = SessionState::instance().currentUser().has_value();
    // The order of the tests matters: loading wins over a missing user, and a missing user wins
    // over the width. At exactly kWideMinWidth the page is wide.
    const Shown wanted = SignInBanners::instance().isLoading()   ? Shown::loading
                         : !signedIn                             ? Shown::noUser
                         : width() >= AppScaffold::kWideMinWidth ? Shown::desktop
                                                                 : Shown::mobile;
    if (wanted == _shown && !force)
        return;
    // A new account record keeps the chosen panel; so does the page built again after a language switch.
    const auto *desktop = qobject_cast<SettingsScreenDesktop *>(_content);
    // A wide page built again keeps its open section. A page that turns wide takes the waiting
    // section instead, and the exchange empties it so that it applies once; for other contents it
    // stays waiting.
    const auto keptSection = desktop && wanted == _shown ? std::optional(desktop->selectedSection())
                             : wanted == Shown::desktop  ? std::exchange(_restoredSection, std::nullopt)
                                                         : std::nullopt;
    QWidget *content = nullptr;
    if (wanted == Shown::loading) {
        auto *spinner = new CircularProgress(AppTheme::primary, 36, 3);
        spinner->setObjectName(QStringLiteral("settingsLoading"));
        auto *centre = new QWidget;
        auto *centred = new QVBoxLayout(centre);
        centred->addWidget(spinner, 0, Qt::AlignCenter);
        content = centre;
    } else if (wanted == Shown::noUser) {
        auto *label = new QLabel(trKey(QStringLiteral("noUserFound")));
        label->setObjectName(QStringLiteral("noUserFound"));
        label->setAlignment(Qt::AlignCenter);
        content = label;
    } else if (wanted == Shown::desktop) {
        auto *page = new SettingsScreenDesktop;
        if (keptSection)
            page->selectSection(*keptSection);
        content = page;
    } else {
        content = new SettingsScreenMobile;
    }
    replaceWidgetLater(_holder->layout(), _content, content);
    _shown = wanted;
}
