/*
 * Assembles the sign-in page from a form builder and a banner builder, both drawing on one
 * controller.
 */
#include "features/admin/auth/view/login_screen.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/auth/view/auth_page_actions.h"
#include "features/admin/auth/widgets/left_login_banner.h"
#include "features/admin/auth/widgets/login_content.h"

// The form edits the controller's sign-in form and sends it through the controller's sign-in.
LoginScreen::LoginScreen(AuthController &auth, QWidget *parent)
    : ResponsiveAuthPage(
          [&auth](bool compact) {
              // The sign-in form is passed by the controller, not created here, so a newly built
              // widget shows the text already typed.
              return new LoginContent(
                  auth.signInForm(), authAction(auth, [](AuthController &a) { return a.signIn(); }), compact);
          },
          [&auth] { return new LeftLoginBanner(signInBannerFeed(auth)); }, parent)
{
    setObjectName(QStringLiteral("loginScreen"));
}
