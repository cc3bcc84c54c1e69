#pragma once
// A rounded chip with its own fill, outline and text colours, and an optional small badge after the text
// (the "UPI" mark of the payment QR chip).

#include <QAbstractButton>
#include <QColor>

class TintedChip : public QAbstractButton
{
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor outline;
        QColor text;
        QString badge;
        QColor badgeFill;
    };
    TintedChip(const QString &text, Look look, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Look _look;
};
