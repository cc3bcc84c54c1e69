#include "gui/helpers/widget_user_feedback.h"

#include "gui/helpers/helpers.h"
#include "gui/kit/confirmation_dialog.h"
#include "platform/navigator.h"
#include "services/network/error_handler.h"

#include <memory>
#include <optional>

void WidgetUserFeedback::showBusy(const QString &text)
{
    Helpers::showLoading(text);
}

void WidgetUserFeedback::hideBusy()
{
    Helpers::dismissLoadingWidget();
}

void WidgetUserFeedback::showMessage(const QString &message, int seconds)
{
    Helpers::showSnackBar(message, seconds);
}

void WidgetUserFeedback::showError(std::exception_ptr error)
{
    ErrorHandler::handleError(std::move(error));
}

void WidgetUserFeedback::showMaintenance(const QString &message)
{
    Helpers::showMaintenanceDialog(message);
}

void WidgetUserFeedback::hideMaintenance()
{
    Helpers::dismissMaintenanceDialog();
}

namespace
{
std::optional<QString> caption(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
} // namespace

QCoro::Task<bool> WidgetUserFeedback::confirm(const QString &title, const QString &message,
                                              ConfirmButtons buttons)
{
    auto confirmed = std::make_shared<bool>(false);
    // Built from a builder, so that a language switch while it is open shows its buttons in the new language.
    DialogBuilder build = [confirmed, title, message, buttons] {
        return new ConfirmationDialog({.onConfirm = [confirmed] { *confirmed = true; },
                                       .title = title,
                                       .message = message,
                                       .confirmText = caption(buttons.confirm),
                                       .cancelText = caption(buttons.cancel)});
    };
    // The builder and the task are named, not temporaries of the co_await expression: GCC 12 destroys the
    // captures of such a temporary lambda a second time when the coroutine resumes, freeing the strings and
    // the flag that the open dialog's builder still holds.
    QCoro::Task<QVariant> shown = Navigator::instance().dialog(std::move(build));
    co_await std::move(shown);
    co_return *confirmed;
}
