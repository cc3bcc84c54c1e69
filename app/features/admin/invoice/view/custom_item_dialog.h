#pragma once
// "Add Custom Item": a free invoice line with a name, a variant, a price and a quantity.

#include <QWidget>

class QLineEdit;

class CustomItemDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CustomItemDialog(const QString &suggestedName, QWidget *parent = nullptr);

    static void open(const QString &suggestedName);

private:
    void addItem();
    void close();

    QLineEdit *_name;
    QLineEdit *_variant;
    QLineEdit *_price;
    QLineEdit *_quantity;
};
