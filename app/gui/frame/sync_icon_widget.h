#pragma once
// The synchronisation state in the admin header: a cloud coloured by the sync status (a spinner while
// syncing) with a badge counting the outbox records still waiting or failed. A tap opens the details sheet.

#include "gui/kit/hover_widget.h"

#include <QPointer>
#include <QProperty>

class SyncController;
class IconView;
class CircularProgress;

class SyncIconWidget : public HoverWidget
{
    Q_OBJECT
public:
    explicit SyncIconWidget(QWidget *parent = nullptr);

    // "" when no badge is shown, else the count ("9+" from 10 on).
    QString badgeText() const;
    QColor badgeColour() const;
    static QString badgeTextFor(int pending, int failed);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void refresh();
    void showSyncSheet();

    QPointer<SyncController> _controller; // null once the controller is gone
    IconView *_icon;
    CircularProgress *_spinner;
    std::vector<QPropertyNotifier> _notifiers;
};
