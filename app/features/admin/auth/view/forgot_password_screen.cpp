/*
 * Assembles the recovery page from two builders passed to the base class, one for the form and one
 * for the banner. Text goes into the shared recovery form, and the requests go through the
 * controller, which reads it there.
 */
#include "features/admin/auth/view/forgot_password_screen.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/auth/view/auth_page_actions.h"
#include "features/admin/auth/widgets/forgot_password_widget.h"
#include "features/admin/auth/widgets/left_forgot_password_banner.h"

// The form edits the controller's recovery form; its stages send through the controller.
ForgotPasswordScreen::ForgotPasswordScreen(AuthController &auth, QWidget *parent)
    : ResponsiveAuthPage(
          [&auth](bool compact) {
              // The builders refer to the controller directly, so it must exist whenever the base
              // runs them; the actions made here hold a guarded pointer and do nothing once it is
              // gone.
              ForgotPasswordWidget::Requests requests{
                  .sendOtp = authAction(auth, [](AuthController &a) { return a.sendForgetOtp(); }),
                  .verifyOtp = authAction(auth, [](AuthController &a) { return a.verifyOtp(); }),
              };
              return new ForgotPasswordWidget(auth.recoveryForm(), std::move(requests), compact);
          },
          [&auth] { return new LeftForgotPasswordBanner(signInBannerFeed(auth)); }, parent)
{
    setObjectName(QStringLiteral("forgotPasswordScreen"));
}
