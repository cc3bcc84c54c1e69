#pragma once
// The time picker: a light card over the whole window, opened through the navigator, starting at a time of
// day. The hour (00 to 23) and the minute (00 to 59) are typed or stepped with their arrows (wrapping
// around); "OK" answers the shown time and "Cancel", a tap outside or a closed dialog answer none. Nothing
// blocks while it is open.
//
//   const std::optional<QTime> picked = co_await TimePickerDialog::pick(QTime(9, 0));

#include <QTime>
#include <QWidget>
#include <optional>
#include <qcorotask.h>

class QLineEdit;

class TimePickerDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCardWidth = 320;
    inline static const QString dialogName = QStringLiteral("timePicker");

    explicit TimePickerDialog(QTime initial, QWidget *parent = nullptr);

    // Opens the picker through the navigator and waits for its answer.
    static QCoro::Task<std::optional<QTime>> pick(QTime initial);

    // The time the fields show.
    QTime time() const;

private:
    QWidget *unit(QLineEdit *edit, int modulo, const QString &name, const QString &accessibleName);
    void step(QLineEdit *edit, int modulo, int by);
    void answer(const QVariant &result);

    QLineEdit *_hour;
    QLineEdit *_minute;
};
