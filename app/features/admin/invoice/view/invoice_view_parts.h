#pragma once
// Pieces shared by the sections of the create-invoice screen: the card with its brand-coloured title strip,
// a label-and-amount row, and a host whose content is rebuilt when what it shows changes.

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QVBoxLayout;

// The full-width title strip of an invoice card: the title in white bold on the brand colour.
class InvoiceCardHeader : public QWidget
{
    Q_OBJECT
public:
    explicit InvoiceCardHeader(const QString &title, QWidget *parent = nullptr);
};

namespace InvoiceViewParts
{

// A white card with a light brand-colour border, its title strip on top; the caller fills `body`.
QWidget *card(const QString &title, QVBoxLayout *&body, const QString &objectName, QWidget *parent = nullptr);
// A row with the label at the left and the amount with two decimals at the right (bold black 14).
QWidget *amountRow(const QString &label, double amount, const QString &objectName, QWidget *parent = nullptr);
// "₹" (translated) and the amount with exactly two decimals.
QString rupees(double amount);
// Gives a dialog its white rounded look, object name and size (`height` 0: as tall as its content).
void dialogFrame(QWidget *dialog, const QString &objectName, int width, int height = 0);
// A dialog's title row: the bold title and a close icon that runs `onClose`.
QWidget *dialogTitle(const QString &title, std::function<void()> onClose, QWidget *parent);

} // namespace InvoiceViewParts

// Holds one child built by `build`; rebuild() replaces it with a fresh one.
class RebuildingHost : public QWidget
{
    Q_OBJECT
public:
    explicit RebuildingHost(std::function<QWidget *()> build, QWidget *parent = nullptr);
    void rebuild();
    QWidget *content() const { return _content; }

private:
    std::function<QWidget *()> _build;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
};
