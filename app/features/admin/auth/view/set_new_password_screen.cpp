#include "features/admin/auth/view/set_new_password_screen.h"

#include "features/admin/auth/view/desktop/auth_desktop_layout.h"
#include "features/admin/auth/view/mobile/auth_mobile_layout.h"
#include "features/admin/auth/view/widgets/left_forgot_password_banner.h"
#include "features/admin/auth/view/widgets/set_new_password_widget.h"

SetNewPasswordScreen::SetNewPasswordScreen(QWidget *parent)
    : ResponsiveAuthPage(
          [](QWidget *owner) {
              return new AuthDesktopLayout(new LeftForgotPasswordBanner, new SetNewPasswordWidget(false),
                                           owner);
          },
          [](QWidget *owner) { return new AuthMobileLayout(new SetNewPasswordWidget(true), owner); }, parent)
{
    setObjectName(QStringLiteral("setNewPasswordScreen"));
}
