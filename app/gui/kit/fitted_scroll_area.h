#pragma once
// A frameless scroll area that asks for its content's whole size (at its width, for content whose height
// follows its width) and scrolls it vertically when its layout gives it less: a part of a column that must
// yield room on a short window instead of pushing what lies below it out of the window.

#include <QScrollArea>

class FittedScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FittedScrollArea(QWidget *content, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    // The content laid itself out anew (rows added, shown or hidden): the layout around measures again.
    bool eventFilter(QObject *watched, QEvent *event) override;
};
