#pragma once
// One customer's loyalty in a sheet (narrow windows) or a dialog: the name and mobile number, the progress to
// the next reward, the rewards that are ready, on an open order and used, and the billed orders that counted
// or fell below the minimum bill. The progress is fetched each time the detail is built.

#include "core/models/response_model/loyalty/loyalty_customer_row.h"
#include "core/models/response_model/loyalty/loyalty_progress.h"

#include <QWidget>
#include <qcorotask.h>

class LoyaltyController;
class QVBoxLayout;

class LoyaltyCustomerDetail : public QWidget
{
    Q_OBJECT
public:
    LoyaltyCustomerDetail(LoyaltyController &controller, LoyaltyCustomerRow row, QWidget *parent = nullptr);

    // Opens the detail of `row`: below 1024 pixels of `context`'s window a sheet from the bottom at 80 % of
    // the page's height, otherwise a dialog of at most 520 × 640. Returns the sheet or dialog.
    static QWidget *open(LoyaltyController &controller, const LoyaltyCustomerRow &row,
                         const QWidget *context);

    // The text of a billed order's date: its day/month/year, else its number, else empty.
    static QString billedOrderWhen(const LoyaltyCountedOrder &order);

private:
    QCoro::Task<void> load(LoyaltyController &controller);
    void fill(const LoyaltyProgress &progress);

    LoyaltyCustomerRow _row;
    QVBoxLayout *_column;
};
