#pragma once
// The variants editor of the menu item form: one block of "Label", "Qty" and "Price" per row of the
// controller's variant list, each showing its row's messages. Typing writes into the row at once (the price
// as a decimal number, unset while the text is not one) and clears that field's message. Under the last
// block, an add button appends an empty row and, from the second row on, a remove button drops the last.
// On narrow windows the three fields of a block stand one under another.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QList>
#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>

class AppMenuController;
class AppTextField;
class QVBoxLayout;

class MenuVariantsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MenuVariantsWidget(QWidget *parent = nullptr); // the registered controller
    explicit MenuVariantsWidget(AppMenuController *controller, QWidget *parent = nullptr);

    // The shortest decimal text of a price, always with a decimal point (120 → "120.0"); empty when unset.
    static QString priceText(const std::optional<double> &price);
    // The typed price; unset when the text is not a finite number.
    static std::optional<double> parsePrice(const QString &text);

    int blockCount() const { return int(_rows.size()); }

private:
    struct Row {
        QWidget *block;
        AppTextField *label;
        AppTextField *quantity;
        AppTextField *price;
    };

    // Brings the blocks in line with the rows: new blocks for new rows, texts that differ rewritten, blocks
    // beyond the rows dropped; then the buttons move under the last block.
    void _syncControllers();
    void showErrors();
    Row makeRow(int index, const MenuVariants &row);
    AppTextField *makeField(int index, const QString &key, const QString &label, const QString &hint,
                            bool isNumber, bool isRequired);
    void write(int index, const QString &key, const QString &text);
    void placeButtons();

    QPointer<AppMenuController> _controller;
    QVBoxLayout *_column;
    QList<Row> _rows;
    QWidget *_buttons = nullptr;
    QWidget *_removeButton = nullptr;
    bool _writing = false;
    QPropertyNotifier _rowsWatch;
    QPropertyNotifier _errorsWatch;
};
