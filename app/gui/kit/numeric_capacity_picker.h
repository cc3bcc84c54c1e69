#pragma once
// A small whole number chosen with a minus button, a digits-only field and a plus button. Values outside
// [minValue, maxValue] are ignored: the value stays and the field keeps what was typed.

#include <QWidget>
#include <functional>

class QLineEdit;

class NumericCapacityPicker : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        int value = 1;
        int minValue = 1;
        int maxValue = 20;
        QString label;
        bool isRequired = false;
        std::function<void(int)> onChanged;
    };
    explicit NumericCapacityPicker(Options options, QWidget *parent = nullptr);

    int value() const { return _value; }
    QLineEdit *field() const { return _controller; }

private:
    void updateValue(int n);

    Options _options;
    int _value;
    QLineEdit *_controller;
};
