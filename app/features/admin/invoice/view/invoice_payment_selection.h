#pragma once
// The payment method of the invoice: "Upi", "Cash" and "Card", one row when the area is at least 280 pixels
// wide, two to a row when narrower. A tap stores the option's untranslated name in the form.

#include "gui/theme/app_icons.h"

#include <QList>
#include <QWidget>

class InvoiceFormState;
class QGridLayout;
class QPushButton;

struct _PaymentOptionData {
    QString name;     // stored as the payment method when chosen
    QString labelKey; // the translation key of the name shown
    AppIcon glyph;
};

class InvoicePaymentSelection : public QWidget
{
    Q_OBJECT
public:
    explicit InvoicePaymentSelection(InvoiceFormState &form, QWidget *parent = nullptr);

    static const QList<_PaymentOptionData> &options();
    // The option `selectedPaymentMethod` picks: equal names ignoring case and blanks; none picks "Upi".
    static bool isSelected(const QString &option, const QString &selectedPaymentMethod);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void placeOptions(bool oneRow);

    InvoiceFormState &_form;
    QGridLayout *_grid;
    QList<QPushButton *> _buttons;
    bool _oneRow = true;
};
