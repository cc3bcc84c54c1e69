#pragma once
// The password-recovery page: the e-mail and verification stages, with the recovery banner beside them on
// windows at least 1024 pixels wide.

#include "features/admin/auth/widgets/responsive_auth_page.h"

class AuthController;

class ForgotPasswordScreen : public ResponsiveAuthPage
{
    Q_OBJECT
public:
    explicit ForgotPasswordScreen(AuthController &auth, QWidget *parent = nullptr);
};
