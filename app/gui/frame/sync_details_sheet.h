#pragma once
// The sync details sheet: status, last sync time, the record counts of the synced modules, the outbox
// records waiting or failed, a warning while the local database cannot be written, and "Sync now". It
// follows the controller while open.

#include <QDateTime>
#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <optional>
#include <vector>

class SyncController;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class SyncDetailsSheet : public QWidget
{
    Q_OBJECT
public:
    explicit SyncDetailsSheet(SyncController *controller, QWidget *parent = nullptr);

    // "Never", or "05/01/2025  09:04 AM" in local time.
    static QString fmt(const std::optional<QDateTime> &time);
    // What the user reads while the local database cannot be written.
    static QString localStoreFaultText();

private:
    void rebuild();
    void showSyncing(bool syncing);

    QPointer<SyncController> _controller; // null once the controller is gone
    QVBoxLayout *_rows;
    QScrollArea *_scroll = nullptr;
    QPushButton *_syncNow = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
