#pragma once
// The veg or non-veg mark: a square outline holding a filled circle, red for "non_veg", green otherwise.

#include <QWidget>

class FoodTypeIndicator : public QWidget
{
    Q_OBJECT
public:
    FoodTypeIndicator(const QString &foodType, int size, QWidget *parent = nullptr);
    QColor colour() const;
    QSize sizeHint() const override { return {_size, _size}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString _foodType;
    int _size;
};
