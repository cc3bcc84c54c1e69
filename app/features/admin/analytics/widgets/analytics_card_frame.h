#pragma once
// The frame of every analytics card: a white panel with a 1-pixel border, corners of radius 20 and a soft
// shadow; a header row with a tinted icon tile, the title over a grey caption and an optional element at
// the right; a thin divider; then the card's body.

#include "gui/theme/app_icons.h"

#include <QFrame>

class QHBoxLayout;
class QVBoxLayout;

class AnalyticsCardFrame : public QFrame
{
    Q_OBJECT
public:
    AnalyticsCardFrame(const QString &name, AppIcon icon, const QColor &accent, const QString &title,
                       const QString &caption, QWidget *parent = nullptr);

    void setHeaderRight(QWidget *element);
    QVBoxLayout *body() const { return _body; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QHBoxLayout *_header;
    QVBoxLayout *_body;
};
