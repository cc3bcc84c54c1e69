#pragma once
// The loading view of the customer menu: the animated food loader, and the message under it in grey.

#include <QWidget>

class UserLoadingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UserLoadingWidget(const QString &message, int size = 120, QWidget *parent = nullptr);
};
