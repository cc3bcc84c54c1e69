#pragma once
// The header's live clock: "March, 05, 2025 | 3:07:09 PM", English month names, taken afresh every second.

#include <QDateTime>
#include <QLabel>

class QTimer;

class LiveClock : public QLabel
{
    Q_OBJECT
public:
    explicit LiveClock(QWidget *parent = nullptr);
    static QString format(const QDateTime &now);

private:
    void tick();
    QTimer *_timer;
};
