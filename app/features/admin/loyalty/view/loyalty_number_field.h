#pragma once
// A labelled number field of the milestone editor. An integer field takes digits only; any other takes
// digits with at most one point and two decimals. The text is set once; each change is reported.

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

class LoyaltyNumberField : public QWidget
{
    Q_OBJECT
public:
    LoyaltyNumberField(const QString &label, const QString &text, bool integer,
                       std::function<void(const QString &)> onChanged, const QString &objectName,
                       QWidget *parent = nullptr);
    QLineEdit *edit() const { return _edit; }
    void setLabel(const QString &label);

private:
    QLabel *_caption;
    QLineEdit *_edit;
};
