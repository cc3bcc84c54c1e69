#include "features/tunzo_user/view/guest_about_screen.h"

#include "features/tunzo_user/widgets/guest_reach.h"
#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"
#include "gui/frame/app_scaffold.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QVBoxLayout>

GuestAboutScreen::GuestAboutScreen(QWidget *about, const GuestReach &reach, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("guestAboutScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *bar = new UserAppBarWithDrawer(reach, {.title = trKey(QStringLiteral("about"))});
    outer->addWidget(new AppScaffold(plainScrollArea(about),
                                     AppScaffold::Options{.appBar = bar, .backgroundColour = AppTheme::white}));
}
