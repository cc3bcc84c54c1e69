#include "features/admin/auth/view/login_screen.h"

#include "features/admin/auth/view/desktop/auth_desktop_layout.h"
#include "features/admin/auth/view/mobile/auth_mobile_layout.h"
#include "features/admin/auth/view/widgets/left_login_banner.h"
#include "features/admin/auth/view/widgets/login_content.h"

LoginScreen::LoginScreen(QWidget *parent)
    : ResponsiveAuthPage(
          [](QWidget *owner) {
              return new AuthDesktopLayout(new LeftLoginBanner, new LoginContent(/*compact=*/false), owner);
          },
          [](QWidget *owner) { return new AuthMobileLayout(new LoginContent(/*compact=*/true), owner); },
          parent)
{
    setObjectName(QStringLiteral("loginScreen"));
}
