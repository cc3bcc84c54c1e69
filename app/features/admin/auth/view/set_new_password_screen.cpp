/*
 * Assembles the page for the new password; it works on the same recovery form as the earlier
 * recovery page, so the address entered there is still at hand.
 */
#include "features/admin/auth/view/set_new_password_screen.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/auth/view/auth_page_actions.h"
#include "features/admin/auth/widgets/left_forgot_password_banner.h"
#include "features/admin/auth/widgets/set_new_password_widget.h"

// The form edits the controller's recovery form and sends the reset through the controller.
SetNewPasswordScreen::SetNewPasswordScreen(AuthController &auth, QWidget *parent)
    : ResponsiveAuthPage(
          [&auth](bool compact) {
              // The builder needs a living controller when it runs, while the action it creates
              // tests for one at each press.
              return new SetNewPasswordWidget(
                  auth.recoveryForm(), authAction(auth, [](AuthController &a) { return a.forgotPassword(); }),
                  compact);
          },
          [&auth] { return new LeftForgotPasswordBanner(signInBannerFeed(auth)); }, parent)
{
    setObjectName(QStringLiteral("setNewPasswordScreen"));
}
