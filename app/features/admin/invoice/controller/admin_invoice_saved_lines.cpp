// After creation the page follows the invoice the backend saved: when its lines or its total are not the
// ones the page sent and showed, the page takes the saved lines and says so, so nobody bills from a page
// the invoice does not match.

#include "core/utils/number_text.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "platform/user_feedback.h"

#include <cmath>

namespace
{

bool sameAmount(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

bool sameLines(const QList<create_invoice_req::InvoiceOrderItem> &sent,
               const QList<create_invoice_response::Item> &saved)
{
    if (sent.size() != saved.size())
        return false;
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const create_invoice_response::Item &line = saved.at(i);
        if (sent.at(i).name.value_or(QString()).trimmed() != line.name.value_or(QString()).trimmed() ||
            sent.at(i).quantity != line.quantity.value_or(1) ||
            !sameAmount(sent.at(i).priceAtOrderTime, line.priceAtOrderTime.value_or(0)))
            return false;
    }
    return true;
}

} // namespace

bool AdminInvoiceController::followSavedInvoice(const Invoice &saved, const CreateInvoicesRequest &sent,
                                                double shownTotal)
{
    // An answer without lines does not say which it saved.
    const bool linesKept = saved.items.isEmpty() || sameLines(sent.items, saved.items);
    const std::optional<double> savedTotal = saved.charges ? saved.charges->grandTotal : std::nullopt;
    if (linesKept && (!savedTotal || sameAmount(*savedTotal, shownTotal)))
        return false;
    if (!linesKept)
        _form->takeSavedLines(saved.items);
    QString message = QStringLiteral("The saved invoice differs from this page");
    if (savedTotal)
        message += QStringLiteral(": its total is ₹") + NumberText::money(*savedTotal);
    UserFeedback::instance().showMessage(
        message + QStringLiteral(". The page and the receipt show the saved invoice."));
    return true;
}
