#pragma once
// What the user is told, drawn with the program's widgets: the loading dialog, the snackbar, the error
// handler's message and the maintenance notice, and the confirmation dialog. Installed by the composition
// root.

#include "platform/user_feedback.h"

class WidgetUserFeedback final : public UserFeedback
{
public:
    void showBusy(const QString &text = {}) override;
    void hideBusy() override;
    void showMessage(const QString &message, int seconds = kMessageSeconds) override;
    void showError(std::exception_ptr error) override;
    void showMaintenance(const QString &message) override;
    void hideMaintenance() override;
    QCoro::Task<bool> confirm(const QString &title, const QString &message,
                              ConfirmButtons buttons = {}) override;
};
