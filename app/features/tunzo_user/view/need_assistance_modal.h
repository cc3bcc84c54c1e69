#pragma once
// The "Need Assistance?" dialog: one tap calls the staff for help, water or a clean table, or opens the
// restaurant's payment QR; "Send Request" asks for general assistance. Each choice closes the dialog first.

#include "features/tunzo_user/controller/guest_visit.h"

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

struct AssistanceLinks {
    QPointer<GuestVisit> visit; // names the table; none names no table
    // Calls the staff: "General Assistance", "Water Request" or "Clean Table"; none sends no request.
    std::function<void(const QString &reason)> request;
    std::function<void()> showPaymentQr; // "Show Payment QR"
};

// Opens the dialog. `context` is the screen that opened it: the payment QR opens only while that screen is
// still shown.
void showNeedAssistanceModal(QWidget *context, AssistanceLinks links);
