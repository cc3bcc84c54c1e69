#pragma once
// The tag under a provisional order's number (a counter bill not yet sent): "Not synced" while its outbox
// record waits, "Sync failed" once the drain gave up on it; a tap on a failed one offers Retry and Discard.
// It follows the sync controller's outbox states and takes no space for server orders or sent records.

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <optional>

class QLabel;
class SyncController;

class OrderSyncChip : public QWidget
{
    Q_OBJECT
public:
    enum class State { none, pending, failed };

    OrderSyncChip(std::optional<QString> orderId, std::optional<QString> orderNumber,
                  QWidget *parent = nullptr);

    // A local order: its identifier begins with "dev-" or its number with "OFFLINE-".
    static bool looksOffline(const std::optional<QString> &orderId,
                             const std::optional<QString> &orderNumber);

    State state() const { return _state; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refresh();
    void showActions();

    QString _orderId;
    std::optional<QString> _orderNumber;
    QPointer<SyncController> _sync;
    QLabel *_icon = nullptr;
    QLabel *_text;
    State _state = State::none;
    QPropertyNotifier _watch;
};
