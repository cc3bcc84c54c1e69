#pragma once
// The root view: the navigator's page host with two layers over every page, the self-update banner and,
// while the backend reports maintenance, the maintenance lock. Building it sets the theme, the locale and the
// translation table, registers the routes, runs the root binding and opens the first route.

#include "app_services/system_status_controller.h"
#include "features/app_update/windows_update_banner.h"
#include "gui/frame/global_maintenance_dialog.h"
#include "shell/root_binding.h"

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>

class MyApp : public QWidget
{
    Q_OBJECT
public:
    // Becomes the navigator's root.
    explicit MyApp(QWidget *parent = nullptr);

    // Theme, locale, translations, routes, the root binding (`services`), the layers, the first route:
    // `firstRoute` with its real page, or, when empty, the splash of the start-up address's launch route.
    void build(const QVector<RootService> &services = rootBindingServices(), const QString &firstRoute = {});

    WindowsUpdateBanner *updateBanner() const { return _banner; }
    // The maintenance lock while it is shown, else null.
    GlobalMaintenanceDialog *maintenanceLayer() const { return _maintenance; }

    // "hi" gives hi_IN; any other code keeps its language with the country "US".
    static QString countryFor(const QString &languageCode);
    // The application's font (with its installed stand-ins), palette and style sheet.
    static void applyTheme();
    // The application's font and palette: all the first page (the splash) needs.
    static void applyFirstPageTheme();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLocale();
    void watchMaintenance();
    void updateMaintenanceLayer();
    void placeLayers();
    void raiseLayers();

    QPointer<WindowsUpdateBanner> _banner;
    QPointer<GlobalMaintenanceDialog> _maintenance;
    QPointer<SystemStatusController> _status;
    QPropertyNotifier _maintenanceNotifier;
    QPropertyNotifier _messageNotifier;
};
