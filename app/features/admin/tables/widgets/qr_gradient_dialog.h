#pragma once
// The "Custom Gradient" dialog of the table QR card: a top and a bottom colour, each picked in turn on the
// program's colour picker (a saturation-value area and a hue slider, no transparency); "Apply Gradient"
// makes them the QR theme, "Cancel" drops them.

#include <QColor>
#include <QPointer>
#include <QWidget>

class ColourPicker;
class QPushButton;
class QVBoxLayout;

class QrGradientDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 380;

    explicit QrGradientDialog(QWidget *parent = nullptr);
    static QrGradientDialog *open();

    QColor topColour() const { return _top; }
    QColor bottomColour() const { return _bottom; }
    bool isEditingTop() const { return _editingTop; }
    void editTop(bool top);
    // The picker changed the colour being edited.
    void pick(const QColor &colour);
    void apply();

private:
    void showPicker();
    void restyle();

    QColor _top;
    QColor _bottom;
    bool _editingTop = true;
    QPushButton *_topBox;
    QPushButton *_bottomBox;
    QVBoxLayout *_pickerSlot;
    QPointer<ColourPicker> _picker;
};
