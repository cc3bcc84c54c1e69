#pragma once
// The sync details sheet: the same status as the sync icon with the reason when it is not "Synced" (the
// failing parts named), last sync time, the record counts of every counted part, the outbox records waiting
// or failed, a note while sending waits for another copy of the program, a warning while the local database
// cannot be written (saying so when the disk is full), and "Sync now". It follows the controller while open.

#include "sync/local_store_fault.h"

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
    // What the user reads while the local disk refuses the program's writes (empty for no fault).
    static QString localStoreFaultText(LocalStoreFault fault);

private:
    void rebuild();
    // Why the state is not "Synced": no network, the server not reached, or the parts whose refresh failed
    // by name; empty otherwise.
    QString reasonText() const;
    void showSyncing(bool syncing);

    QPointer<SyncController> _controller; // null once the controller is gone
    QVBoxLayout *_rows;
    QScrollArea *_scroll = nullptr;
    QPushButton *_syncNow = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
