#include "features/admin/auth/view/set_new_password_screen.h"

#include "features/admin/auth/widgets/left_forgot_password_banner.h"
#include "features/admin/auth/widgets/set_new_password_widget.h"

SetNewPasswordScreen::SetNewPasswordScreen(QWidget *parent)
    : ResponsiveAuthPage([](bool compact) { return new SetNewPasswordWidget(compact); },
                         [] { return new LeftForgotPasswordBanner; }, parent)
{
    setObjectName(QStringLiteral("setNewPasswordScreen"));
}
