#include "gui/frame/logout_confirmation.h"

#include "gui/kit/confirmation_dialog.h"
#include "gui/theme/app_icons.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/network/session_hooks.h"

namespace LogoutConfirmation
{

void ask()
{
    Navigator::instance().openDialog(new ConfirmationDialog({
        .onConfirm =
            [] {
                if (const SessionHooks::SignOut &signOut = SessionHooks::signOut())
                    signOut();
            },
        .title = trKey(QStringLiteral("logoutAccountTitle")),
        .message = trKey(QStringLiteral("logoutAccountMessage")),
        .confirmText = trKey(QStringLiteral("logoutAction")),
        .cancelText = trKey(QStringLiteral("cancel")),
        .icon = AppIcon::logout,
    }));
}

} // namespace LogoutConfirmation
