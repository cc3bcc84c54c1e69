#pragma once
// The paper width of the invoice preview: "Paper size:" and four chips, 2" (58mm), 3" (80mm), 4" (100mm) and
// "Other". A standard chip sets the printer's paper width; "Other" opens the printer settings. The chips
// follow PrinterController.paperWidthMm.

#include "gui/kit/hover_widget.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <optional>

class PrinterController;
class QLabel;

// A rounded chip: teal with a white label when selected, light grey with a grey label otherwise; a light
// teal border while hovered.
class SizeChip : public HoverWidget
{
    Q_OBJECT
public:
    SizeChip(std::function<void()> onTap, QWidget *parent = nullptr);

    void setChip(const QString &label, bool selected);
    QString label() const;
    bool isSelected() const { return _selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *_label;
    bool _selected = false;
};

class InvoicePaperSizeSelector : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kStandardWidthsMm[] = {58, 80, 100};

    // Without a printer the chips show 80 mm and change nothing.
    explicit InvoicePaperSizeSelector(QPointer<PrinterController> printer, QWidget *parent = nullptr);

    // 58 → "2\" (58mm)".
    static QString standardLabel(double widthMm);
    // "Other" when `widthMm` is a standard width, else "Other (75mm)".
    static QString otherLabel(double widthMm);

private:
    void refresh();

    QPointer<PrinterController> _printer;
    QList<SizeChip *> _standard;
    SizeChip *_other;
    QPropertyNotifier _widthNotifier;
};
