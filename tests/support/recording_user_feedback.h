#pragma once
// A UserFeedback that records what the user would have been told, for tests that assert it without a
// window. Install it with RecordingUserFeedback::install(); answers every question with `confirmAnswer`.

#include "platform/user_feedback.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <exception>
#include <memory>
#include <qcorotimer.h>
#include <vector>

class RecordingUserFeedback final : public UserFeedback
{
public:
    // Installs a recorder for the test and returns it (owned by the installation).
    static RecordingUserFeedback &install()
    {
        auto recorder = std::make_unique<RecordingUserFeedback>();
        RecordingUserFeedback &held = *recorder;
        UserFeedback::install(std::move(recorder));
        return held;
    }

    void showBusy(const QString &text = {}) override
    {
        ++busyShown;
        busyTexts << text;
    }
    void hideBusy() override { ++busyHidden; }
    void showMessage(const QString &message, int seconds = kMessageSeconds) override
    {
        messages << message;
        messageSeconds << seconds;
    }
    void showError(std::exception_ptr error) override { errors.push_back(error); }
    void showMaintenance(const QString &message) override { maintenance << message; }
    void hideMaintenance() override { ++maintenanceHidden; }
    QCoro::Task<bool> confirm(const QString &title, const QString &message,
                              ConfirmButtons buttons = {}) override
    {
        questions << title + QStringLiteral(": ") + message;
        buttonTexts << buttons.confirm + QStringLiteral(" / ") + buttons.cancel;
        if (answerLater)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return confirmAnswer;
    }

    int busyShown = 0;
    int busyHidden = 0;
    QStringList busyTexts;
    QStringList messages;
    QList<int> messageSeconds; // how long each of `messages` stays
    std::vector<std::exception_ptr> errors;
    QStringList maintenance;
    int maintenanceHidden = 0;
    QStringList questions;
    QStringList buttonTexts; // "confirm / cancel" of each question; empty texts where the dialog's own stand
    bool confirmAnswer = true;
    // Answers once the event loop has turned, as a dialog open until the user's click: what the user does
    // meanwhile reaches the program first.
    bool answerLater = false;
};
