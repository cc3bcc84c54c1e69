#include "features/admin/auth/view/forgot_password_screen.h"

#include "features/admin/auth/widgets/forgot_password_widget.h"
#include "features/admin/auth/widgets/left_forgot_password_banner.h"

ForgotPasswordScreen::ForgotPasswordScreen(QWidget *parent)
    : ResponsiveAuthPage([](bool compact) { return new ForgotPasswordWidget(compact); },
                         [] { return new LeftForgotPasswordBanner; }, parent)
{
    setObjectName(QStringLiteral("forgotPasswordScreen"));
}
