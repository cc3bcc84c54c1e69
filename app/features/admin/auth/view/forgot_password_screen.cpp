#include "features/admin/auth/view/forgot_password_screen.h"

#include "features/admin/auth/view/desktop/auth_desktop_layout.h"
#include "features/admin/auth/view/mobile/auth_mobile_layout.h"
#include "features/admin/auth/view/widgets/forgot_password_widget.h"
#include "features/admin/auth/view/widgets/left_forgot_password_banner.h"

ForgotPasswordScreen::ForgotPasswordScreen(QWidget *parent)
    : ResponsiveAuthPage(
          [](QWidget *owner) {
              return new AuthDesktopLayout(new LeftForgotPasswordBanner, new ForgotPasswordWidget(false),
                                           owner);
          },
          [](QWidget *owner) { return new AuthMobileLayout(new ForgotPasswordWidget(true), owner); }, parent)
{
    setObjectName(QStringLiteral("forgotPasswordScreen"));
}
