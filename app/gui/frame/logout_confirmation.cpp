#include "gui/frame/logout_confirmation.h"

#include "gui/kit/confirmation_dialog.h"
#include "gui/theme/app_icons.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/network/session_hooks.h"
#include "sync/sync_controller.h"

namespace LogoutConfirmation
{

QString question()
{
    // The signed-in restaurant's writes that have not reached the backend: they wait for its next sign-in.
    const auto *sync = Get::maybeFind<SyncController>();
    const int unsent = sync ? sync->pendingOutboxCount() + sync->failedOutboxCount() : 0;
    if (unsent <= 0)
        return trKey(QStringLiteral("logoutAccountMessage"));
    return trParams(QStringLiteral("logoutUnsentMessage"),
                    {{QStringLiteral("count"), QString::number(unsent)}});
}

void ask()
{
    Navigator::instance().openDialog(new ConfirmationDialog({
        .onConfirm =
            [] {
                if (const SessionHooks::SignOut &signOut = SessionHooks::signOut())
                    signOut();
            },
        .title = trKey(QStringLiteral("logoutAccountTitle")),
        .message = question(),
        .confirmText = trKey(QStringLiteral("logoutAction")),
        .cancelText = trKey(QStringLiteral("cancel")),
        .icon = AppIcon::logout,
    }));
}

} // namespace LogoutConfirmation
