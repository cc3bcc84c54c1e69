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

namespace
{

// "1 bill ..." or "@count bills ...", from the keys `<stem>One` and `<stem>Many`; empty for none.
QString countedSentence(const QString &stem, int count)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return trKey(stem + QStringLiteral("One")) + u' ';
    return trParams(stem + QStringLiteral("Many"), {{QStringLiteral("count"), QString::number(count)}}) +
           u' ';
}

} // namespace

QString question()
{
    // The signed-in restaurant's writes that have not reached the backend: the waiting ones are sent at its
    // next sign-in, the failed ones only once someone retries them.
    const auto *sync = Get::maybeFind<SyncController>();
    const int waiting = sync ? sync->pendingOutboxCount() : 0;
    const int failed = sync ? sync->failedOutboxCount() : 0;
    return countedSentence(QStringLiteral("logoutWaiting"), waiting) +
           countedSentence(QStringLiteral("logoutFailed"), failed) +
           trKey(QStringLiteral("logoutAccountMessage"));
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
