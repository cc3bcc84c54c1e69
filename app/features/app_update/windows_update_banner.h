#pragma once
// The "update ready" card at the bottom right of the window: offers a restart into the verified installer.
// Hidden while no update is ready, when no AppUpdateController is registered, and for the rest of the run
// once the user closed it (quitting still installs the update).

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>

class AppUpdateController;
class QLabel;
class QPushButton;
class WindowsUpdateService;

class WindowsUpdateBanner : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cardWidth = 340;
    static constexpr int edgeMargin = 20;

    explicit WindowsUpdateBanner(QWidget *parent = nullptr);

    bool isDismissed() const { return _dismissed; }
    bool isRestarting() const { return _restarting; }
    // True while the card is to be shown.
    bool wantsToShow() const;

Q_SIGNALS:
    // The card appeared, disappeared or changed size.
    void layoutChanged();

private:
    void refresh();
    void dismiss();
    void restart();
    void setRestarting(bool on);

    QPointer<WindowsUpdateService> _service;
    QLabel *_title;
    QPushButton *_restartButton;
    QPropertyNotifier _readyNotifier;
    QPropertyNotifier _versionNotifier;
    bool _dismissed = false;
    bool _restarting = false;
};
