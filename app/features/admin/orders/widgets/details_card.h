#pragma once
// The white card of the order details page: soft corners, a thin border and a light shadow.

#include <QFrame>

class QVBoxLayout;

class DetailsCard : public QFrame
{
    Q_OBJECT
public:
    explicit DetailsCard(QWidget *parent = nullptr);
    QVBoxLayout *column() const { return _column; }

private:
    QVBoxLayout *_column;
};
