#pragma once
// A widget as a PNG picture (a QR card or poster to save, share or print).

#include <QByteArray>

class QWidget;

namespace WidgetPng
{

// `widget` and its children rendered at one image pixel per logical pixel, whatever the screen's pixel
// ratio, so the picture has the widget's own size. Empty when there is no widget or encoding failed.
QByteArray capture(QWidget *widget);

} // namespace WidgetPng
