#pragma once
// "Select Item from Menu": a search over the dishes on offer that adds the chosen dish (or one of its
// variants) as a new line of the form it is opened on, or hands the typed text to the custom item dialog.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QWidget>

class InvoiceFormState;
class QLineEdit;
class RebuildingHost;

class MenuSearchDialog : public QWidget
{
    Q_OBJECT
public:
    explicit MenuSearchDialog(InvoiceFormState &form, QWidget *parent = nullptr);

    // Opens the dialog with an empty search over the whole menu.
    static void open(InvoiceFormState &form);

    // The variant label and price a dish with fewer than two variants is added with: its one variant's
    // label as a chip's, so the dish's line on the invoice takes it; no price when it has none.
    static QString singleVariantLabel(const MenuItem &item);
    static std::optional<double> singleVariantPrice(const MenuItem &item);
    // The label of one variant chip's variant: its label, else its portion, else "1 portion" (an empty
    // text counts as none).
    static QString variantLabel(const MenuVariants &variant);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildResults();
    QWidget *menuRow(const MenuItem &item);
    void clearSearch();
    void addAndClose(const MenuItem &item, const QString &label, std::optional<double> price);
    void toCustomItem();
    void close();

    InvoiceFormState &_form;
    QLineEdit *_search;
    RebuildingHost *_results;
};
