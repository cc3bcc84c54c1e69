#pragma once
// How code without widgets (controllers, services, sync) tells the user something: the blocking busy
// indicator, a short message, an error, the maintenance notice and a yes/no question. The composition root
// installs the widget implementation; tests install a recorder and assert what the user was told.
//
//   UserFeedback &feedback = UserFeedback::instance();
//   BusyScope busy(feedback);
//   try { co_await api.deleteTable(id); } catch (...) { feedback.showError(std::current_exception()); }

#include <QString>
#include <exception>
#include <memory>
#include <qcorotask.h>

// The captions of a question's two buttons; an empty one keeps the dialog's own ("Yes", "No").
struct ConfirmButtons {
    QString confirm;
    QString cancel;
};

class UserFeedback
{
public:
    virtual ~UserFeedback() = default;

    // The installed implementation; one that tells nothing until the root installs another.
    static UserFeedback &instance();
    // Takes the place of the installed implementation (none puts back the silent one).
    static void install(std::unique_ptr<UserFeedback> feedback);

    // How long a message stays by default.
    static constexpr int kMessageSeconds = 3;

    virtual void showBusy(const QString &text = {}) = 0;
    virtual void hideBusy() = 0;
    // A short message that goes away after `seconds`.
    virtual void showMessage(const QString &message, int seconds = kMessageSeconds) = 0;
    // Classifies the error and tells the user what it means (the error handler's messages).
    virtual void showError(std::exception_ptr error) = 0;
    virtual void showMaintenance(const QString &message) = 0;
    virtual void hideMaintenance() = 0;
    // Asks before a destructive step: true when the user confirmed.
    virtual QCoro::Task<bool> confirm(const QString &title, const QString &message,
                                      ConfirmButtons buttons = {}) = 0;
};

// Shows the busy indicator for its lifetime: hidden again on every way out of the scope.
class BusyScope
{
public:
    explicit BusyScope(UserFeedback &feedback, const QString &text = {}) : _feedback(feedback)
    {
        _feedback.showBusy(text);
    }
    ~BusyScope() { _feedback.hideBusy(); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    UserFeedback &_feedback;
};
