#pragma once
// The staff accounts screen: inside the settings panel (`embedded`) always the wide list; as a page the wide
// list from 1024 logical pixels on, the narrow one below. It registers the staff controller when none is
// registered; the staff screens that registered it remove it when the last of them goes away.

#include "platform/controller_lease.h"

#include <QWidget>

class WaiterManagementController;

class WaitersScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WaitersScreen(bool embedded = false, QWidget *parent = nullptr);
    ~WaitersScreen() override;

private:
    // The list of another session must not outlive the screens that show it.
    ControllerLease<WaiterManagementController> _lease;
};
