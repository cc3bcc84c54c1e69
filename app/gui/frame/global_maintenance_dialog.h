#pragma once
// The maintenance lock: a card the root view draws over every page while the backend reports maintenance.
// It polls the status every 10 s (one check at a time) and reports through its callback whether maintenance
// is still on; "Check System Status" runs the same check at once and tells the user the outcome.

#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <qcorotask.h>

class PlainHttpClient;
class QLabel;
class QPushButton;
class RepeatingTimer;

class GlobalMaintenanceDialog : public QWidget
{
    Q_OBJECT
public:
    // Receives "maintenance still active".
    using StatusCallback = std::function<void(bool stillActive)>;
    static constexpr std::chrono::seconds pollInterval{10};
    static constexpr int maxWidth = 440;

    GlobalMaintenanceDialog(const QString &message, StatusCallback onStatusChecked,
                            QWidget *parent = nullptr);
    ~GlobalMaintenanceDialog() override;

    void setMessage(const QString &message);
    bool isChecking() const { return _isChecking; }

    // One status check; `manual` adds the snackbar about the outcome. Dropped while one runs.
    QCoro::Task<void> checkStatus(bool manual);

    QSize sizeHint() const override;

private:
    void setChecking(bool on);

    StatusCallback _onStatusChecked;
    QLabel *_message;
    QPushButton *_checkButton;
    PlainHttpClient *_http;
    std::unique_ptr<RepeatingTimer> _poll;
    bool _isChecking = false;
};
