#include "features/admin/auth/view/login_screen.h"

#include "features/admin/auth/widgets/left_login_banner.h"
#include "features/admin/auth/widgets/login_content.h"

LoginScreen::LoginScreen(QWidget *parent)
    : ResponsiveAuthPage([](bool compact) { return new LoginContent(compact); },
                         [] { return new LeftLoginBanner; }, parent)
{
    setObjectName(QStringLiteral("loginScreen"));
}
