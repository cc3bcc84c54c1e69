/*
 * Paints a printer icon with a coloured dot and keeps its tooltip in step with the shared
 * PrinterController. Notifiers on the controller's status and printer properties both run
 * refresh(), which rewrites the tooltip and requests a repaint. The paint then reads the status
 * afresh through dotColour(), so the badge stores no colour of its own.
 */
#include "gui/frame/printer_status_badge.h"

#include "gui/frame/printer_settings_modal.h"

#include "app_services/printer_controller.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QPainter>

PrinterStatusBadge::PrinterStatusBadge(QWidget *parent)
    : HoverWidget(parent),
      _controller(Get::findOrPut<PrinterController>([] { return new PrinterController; }))
{
    setObjectName(QStringLiteral("printerStatusBadge"));
    setAccessibleName(trKey(QStringLiteral("printer")));
    setFixedSize(40, 40);
    setOnTap([this] {
        Q_EMIT settingsRequested();
        PrinterSettingsModal::openOver(this);
    });
    // A QPropertyNotifier unsubscribes when it is destroyed, so holding both in members ties the
    // callbacks to the badge's life. They run on changes only, hence the direct refresh() call for
    // the first tooltip.
    _statusNotifier = _controller->status.addNotifier([this] { refresh(); });
    _nameNotifier = _controller->printer.addNotifier([this] { refresh(); });
    refresh();
}

QColor PrinterStatusBadge::dotColour() const
{
    switch (_controller->status.value()) {
    case PrinterConnectionStatus::connecting:
        return AppTheme::orange;
    case PrinterConnectionStatus::connected:
        return AppTheme::green;
    case PrinterConnectionStatus::error:
        return AppTheme::errorRed;
    case PrinterConnectionStatus::disconnected:
        break;
    }
    return AppTheme::grey;
}

void PrinterStatusBadge::refresh()
{
    switch (_controller->status.value()) {
    case PrinterConnectionStatus::disconnected:
        setToolTip(trKey(QStringLiteral("printerNotConnected")));
        break;
    case PrinterConnectionStatus::connecting:
        setToolTip(trKey(QStringLiteral("printerConnecting")));
        break;
    case PrinterConnectionStatus::connected: {
        // With no device, or a device with an empty name, the translated "ready" text takes the
        // name's place.
        const auto &device = _controller->printer.value().device;
        const QString name = device ? device->name : QString();
        setToolTip(
            trParams(QStringLiteral("printerConnected"),
                     {{QStringLiteral("name"), name.isEmpty() ? trKey(QStringLiteral("ready")) : name}}));
        break;
    }
    case PrinterConnectionStatus::error:
        setToolTip(trKey(QStringLiteral("printerOffline")));
        break;
    }
    update();
}

void PrinterStatusBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    AppIcons::paint(p, AppIcon::print, QRectF(8, 8, 24, 24), AppTheme::primary);
    p.setPen(QPen(AppTheme::white, 1.2));
    p.setBrush(dotColour());
    // On the 40 px badge the centre is (30, 10), so the dot overlaps the icon's top right corner.
    p.drawEllipse(QPointF(width() - 10, 10), 4, 4);
}
