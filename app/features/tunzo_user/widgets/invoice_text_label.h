#pragma once
// A label of the guest's bills and receipt: text of a pixel size (the theme's font), weight and colour,
// aligned, without a background of its own.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

QLabel *invoiceTextLabel(const QString &text, int pixelSize, QFont::Weight weight, const QColor &colour,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, QWidget *parent = nullptr);
