#pragma once
// The page that sets the new password after a verified one-time password, with the recovery banner beside
// it on windows at least 1024 pixels wide.

#include "features/admin/auth/widgets/responsive_auth_page.h"

class AuthController;

class SetNewPasswordScreen : public ResponsiveAuthPage
{
    Q_OBJECT
public:
    explicit SetNewPasswordScreen(AuthController &auth, QWidget *parent = nullptr);
};
