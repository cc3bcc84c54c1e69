#pragma once
// What the sign-in pages hand their parts from the sign-in controller: actions that run one of its tasks
// while it lives, once at a time (a press while it runs starts nothing), and the banners of the left panels
// with their load.
//
//   new LoginContent(auth.signInForm(), authAction(auth, [](AuthController &a) { return a.signIn(); }), ...);

#include "features/admin/auth/widgets/banner_image_panel.h"

#include <functional>
#include <qcorotask.h>

class AuthController;

std::function<void()> authAction(AuthController &auth,
                                 std::function<QCoro::Task<void>(AuthController &)> task);
BannerFeed signInBannerFeed(AuthController &auth);
