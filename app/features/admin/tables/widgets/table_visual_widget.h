#pragma once
// The live drawing of the table form: a box in the status colour holding the word "Preview", the table
// square with its chairs on each side, the name and the number of seats.

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

class TableDrawing : public QWidget
{
    Q_OBJECT
public:
    explicit TableDrawing(QWidget *parent = nullptr);
    void setCapacity(int capacity);
    void setColour(const QColor &colour);
    QSize sizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _capacity = 1;
    QColor _colour;
};

class TableVisualWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TableVisualWidget(QWidget *parent = nullptr);
    void setTable(int capacity, const QString &name, const QString &status);

    QColor statusColour() const { return _colour; }
    QString nameText() const;
    QString seatsText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TableDrawing *_drawing;
    QLabel *_name;
    QLabel *_seats;
    QColor _colour;
};
