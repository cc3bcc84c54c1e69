#pragma once
// The sign-in page: the form, with the banner panel beside it on windows at least 1024 pixels wide.

#include "features/admin/auth/widgets/responsive_auth_page.h"

class AuthController;

class LoginScreen : public ResponsiveAuthPage
{
    Q_OBJECT
public:
    explicit LoginScreen(AuthController &auth, QWidget *parent = nullptr);
};
