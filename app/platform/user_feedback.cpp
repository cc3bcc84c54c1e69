/*
 * Holds the program's one UserFeedback in a function-local pointer that starts with a silent
 * implementation, so instance() has an object to return before anything is installed.
 */
#include "platform/user_feedback.h"

namespace
{

// Before the root installs the real one: nothing is shown and every question is declined.
class SilentFeedback final : public UserFeedback
{
public:
    void showBusy(const QString &) override {}
    void hideBusy() override {}
    void showMessage(const QString &, int) override {}
    void showError(std::exception_ptr) override {}
    void showMaintenance(const QString &) override {}
    void hideMaintenance() override {}
    QCoro::Task<bool> confirm(const QString &, const QString &, ConfirmButtons) override { co_return false; }
};

std::unique_ptr<UserFeedback> &installed()
{
    static std::unique_ptr<UserFeedback> feedback = std::make_unique<SilentFeedback>();
    return feedback;
}

} // namespace

UserFeedback &UserFeedback::instance()
{
    return *installed();
}

void UserFeedback::install(std::unique_ptr<UserFeedback> feedback)
{
    // The assignment destroys the earlier implementation, so a reference from instance(), such as
    // the one in a BusyScope, must not outlive an install.
    installed() = feedback ? std::move(feedback) : std::make_unique<SilentFeedback>();
}
