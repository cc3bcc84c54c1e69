#pragma once
// What the counter's parts ask of the bill beyond editing it: the steps that load, store or submit. The
// page fills them from ManualBillController and hands them to its parts with the CounterBill they show.

#include "core/models/response_model/table/table_response.h"

#include <functional>

// What follows a submitted bill; at most one is set (none: the preview on a wide window, else printing).
struct CounterBillFollowUp {
    bool directPrint = false;
    bool sendWhatsApp = false;
    bool viewInvoice = false;
};

struct CounterBillCommands {
    // Starts a new bill for the table and loads the menu.
    std::function<void(const TableModel &table)> selectTable;
    // Keeps the skip-table choice across restarts.
    std::function<void(bool skip)> setSkipTableSelection;
    // Restores the restaurant's saved charges, loading them when the session holds none.
    std::function<void()> resetChargesToDefault;
    // Submits the bill; `closeScreen` closes the current screen after it when the window is narrow.
    std::function<void(bool closeScreen, CounterBillFollowUp followUp)> submit;
};
