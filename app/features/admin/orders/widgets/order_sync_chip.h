#pragma once
// The tag under a provisional order's number (a counter bill not yet sent): "Not synced" while its outbox
// record waits, "Sync failed" once the drain gave up on it; a tap on a failed one, or Enter or Space once it
// has the focus, offers Retry and Discard. It takes no space for server orders or sent records.
// A list reads the outbox states of all its orders through one OrderSyncStates, made from the sync
// controller the board was handed: a card shows the chip as a widget following it, a table draws it in its
// order cells (paint).

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <optional>

class OrderSyncStates;
class QLabel;
class QPainter;
class SyncController;

class OrderSyncChip : public QWidget
{
    Q_OBJECT
public:
    enum class State { none, pending, failed };

    // `states` outlives the chip.
    OrderSyncChip(const OrderSyncStates &states, std::optional<QString> orderId,
                  std::optional<QString> orderNumber, QWidget *parent = nullptr);

    // A local order: its identifier begins with "dev-" or its number with "OFFLINE-".
    static bool looksOffline(const std::optional<QString> &orderId,
                             const std::optional<QString> &orderNumber);
    // "Not synced", "Sync failed"; empty for none.
    static QString textOf(State state);
    // The chip of a state as drawn, and drawn with its top left corner at `at`.
    static QSize sizeOf(State state);
    static void paint(QPainter &painter, const QPoint &at, State state);
    // Retry and Discard of the unsent order through `sync`, in a dialog.
    static void showActions(SyncController *sync, const QString &orderId,
                            const std::optional<QString> &orderNumber);

    State state() const { return _state; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    void showState();

    const OrderSyncStates &_states;
    QString _orderId;
    std::optional<QString> _orderNumber;
    QLabel *_icon = nullptr;
    QLabel *_text;
    State _state = State::none;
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
    SyncController *sync() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<SyncController> _sync;
    QPropertyNotifier _watch;
};
