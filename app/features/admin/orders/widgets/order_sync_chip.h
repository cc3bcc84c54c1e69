#pragma once
// The tag under a provisional order's number (a counter bill not yet sent): "Not synced" while its outbox
// record waits, "Sync failed" once the drain gave up on it; a tap on a failed one offers Retry and Discard.
// It follows the sync controller's outbox states and takes no space for server orders or sent records.
// A card shows it as a widget; a table draws it in its order cells (paint) and reads the states of all its
// rows through one OrderSyncStates.

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <optional>

class QLabel;
class QPainter;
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
    // "Not synced", "Sync failed"; empty for none.
    static QString textOf(State state);
    // The chip of a state as drawn, and drawn with its top left corner at `at`.
    static QSize sizeOf(State state);
    static void paint(QPainter &painter, const QPoint &at, State state);
    // Retry and Discard of the unsent order, in a dialog.
    static void showActions(const QString &orderId, const std::optional<QString> &orderNumber);

    State state() const { return _state; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refresh();

    QString _orderId;
    std::optional<QString> _orderNumber;
    QPointer<SyncController> _sync;
    QLabel *_icon = nullptr;
    QLabel *_text;
    State _state = State::none;
    QPropertyNotifier _watch;
};

// The chip states of every order of a list, from the given sync controller's outbox states (none without
// one); `changed` whenever those change.
class OrderSyncStates : public QObject
{
    Q_OBJECT
public:
    explicit OrderSyncStates(SyncController *sync, QObject *parent = nullptr);

    OrderSyncChip::State stateOf(const std::optional<QString> &orderId,
                                 const std::optional<QString> &orderNumber) const;

Q_SIGNALS:
    void changed();

private:
    QPointer<SyncController> _sync;
    QPropertyNotifier _watch;
};
