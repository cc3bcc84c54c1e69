#pragma once
// What the create-invoice page's parts ask of the form's controller beyond editing the InvoiceFormState: the
// requests. The page takes them from AdminInvoiceController::commands() and hands them to its parts with
// the form they show; each starts its request and returns at once.

#include <QString>
#include <functional>

struct InvoiceFormCommands {
    // Creates the invoice (one creation at a time) and opens its preview.
    std::function<void()> createInvoice;
    // Creates the invoice when there is none yet, then sends it by WhatsApp.
    std::function<void()> createAndShareInvoice;
    // Hands the order to the order board's invoice action (find or make its invoice, then print it).
    std::function<void()> viewExistingInvoice;
    // Applies one of the customer's rewards to the order, or removes the applied one.
    std::function<void(const QString &rewardId)> applyLoyaltyReward;
    std::function<void()> removeLoyaltyReward;
};
