#pragma once
// The round red remove button of an image preview card with a white cross. It is drawn a little faded and
// smaller at rest and fully opaque and larger while its card is under the pointer (`emphasis` 0 to 1).

#include <QAbstractButton>

class ImageRemoveButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kBox = 28;
    static constexpr qreal kRestDiameter = 22;
    static constexpr qreal kHoverDiameter = 26;
    static constexpr qreal kRestOpacity = 0.8;

    explicit ImageRemoveButton(QWidget *parent = nullptr);

    void setEmphasis(qreal emphasis);
    qreal opacity() const;
    qreal diameter() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    qreal _emphasis = 0.0;
};
