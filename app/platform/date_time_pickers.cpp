#include "platform/date_time_pickers.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <qcorosignal.h>

namespace
{

// Shows `dialog` (with `editor` above OK and Cancel) and waits for its answer without blocking the loop.
QCoro::Task<bool> answered(QDialog *dialog, QWidget *editor)
{
    auto *column = new QVBoxLayout(dialog);
    column->addWidget(editor);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    dialog->setModal(true);
    dialog->open();
    QPointer<QDialog> alive(dialog);
    const int result = co_await qCoro(dialog, &QDialog::finished);
    co_return alive &&result == QDialog::Accepted;
}

} // namespace

QCoro::Task<std::optional<QDate>> QtDateTimePickers::pickDate(QDate initial, QDate first, QDate last)
{
    QDialog dialog(QApplication::activeWindow());
    auto *calendar = new QCalendarWidget;
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(initial);
    auto asking = answered(&dialog, calendar);
    if (!co_await std::move(asking))
        co_return std::nullopt;
    co_return calendar->selectedDate();
}

QCoro::Task<std::optional<QTime>> QtDateTimePickers::pickTime(QTime initial)
{
    QDialog dialog(QApplication::activeWindow());
    auto *editor = new QTimeEdit(initial);
    editor->setDisplayFormat(QStringLiteral("hh:mm AP"));
    auto asking = answered(&dialog, editor);
    if (!co_await std::move(asking))
        co_return std::nullopt;
    co_return editor->time();
}
