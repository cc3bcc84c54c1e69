#pragma once
// What a payment status from the backend means to the guest. Only "verified" and "rejected" (in any letter
// case) are outcomes; "pending", "submitted" and any other word mean the staff have not decided yet.
//
// The stored status ("payment_verification_status") is kept until an outcome is known and the guest has
// acted on it (a button of the payment status dialog, or paying again); a status still under review is never
// forgotten on the way.

#include <QString>

enum class PaymentOutcome { verified, rejected, underReview };

namespace PaymentStatusRecord
{

PaymentOutcome outcomeOf(const QString &status);
inline bool isFinal(const QString &status)
{
    return outcomeOf(status) != PaymentOutcome::underReview;
}

// The stored status, empty when none.
QString stored();
// Removes the stored status when it is an outcome; a status under review stays.
void forgetIfFinal();

} // namespace PaymentStatusRecord
