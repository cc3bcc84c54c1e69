#pragma once
// The menu item form route, for a new item or the one AppMenuController is editing (its isEditMode). It
// registers a permanent AppMenuController when none is, shows AddMenuMobile while the window is narrower than
// 1024 logical pixels and AddMenuDesktop from there (switching as the window is resized), goes back when the
// controller reports a save done, and resets the form 300 ms after the page has been left; opening the form
// again before then cancels that reset.

#include "gui/frame/form_route_page.h"

#include <QPointer>
#include <qcorotask.h>

class AppMenuController;

class AddMenuScreen : public FormRoutePage
{
    Q_OBJECT
public:
    explicit AddMenuScreen(QWidget *parent = nullptr);

    static const QString resetTimerName;

    // Validates (the controller shows the messages), then updates in edit mode or creates in add mode.
    static QCoro::Task<void> _onSave(QPointer<AppMenuController> controller);
    // "Update Menu" in edit mode, else "Add Menu".
    static QString title(const AppMenuController *controller);
    // The form with a 20-pixel margin: name, category, preparation time, description and food type, two to
    // a line from `twoColumnMinWidth` on; then the variants editor and the image field ("Food Image", up to
    // five images).
    static QWidget *formBody(AppMenuController *controller, int twoColumnMinWidth);

private:
    AddMenuScreen(AppMenuController *controller, QWidget *parent);
};
