#pragma once
// The frames of the order progress page: `PrepCard`, a rounded card on a background colour with a thin
// border, and `PrepPriceRow`, a label with its figure on the right (highlighted: larger, green).

#include <QColor>
#include <QFrame>
#include <QString>

class QVBoxLayout;

class PrepCard : public QFrame
{
    Q_OBJECT
public:
    struct Options {
        QColor background = QColor(Qt::white);
        QColor border; // a faint grey when none
        int padding = 16;
    };
    explicit PrepCard(QWidget *parent = nullptr) : PrepCard(Options(), parent) {}
    PrepCard(Options options, QWidget *parent = nullptr);

    // Where the card's content goes.
    QVBoxLayout *column() const { return _column; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Options _options;
    QVBoxLayout *_column;
};

class PrepPriceRow : public QWidget
{
    Q_OBJECT
public:
    PrepPriceRow(const QString &label, const QString &value, bool highlight = false,
                 QWidget *parent = nullptr);
};
