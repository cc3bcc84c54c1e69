/*
 * Asks for a date or a time in a modal dialog and returns the choice, or none when it is not
 * accepted. Each picker builds its editor and passes it to answered(), which lays out the dialog,
 * opens it and suspends until it finishes; the picker then reads the value from the editor. The
 * dialog is a local of the picker's coroutine, so it and the editor outlast the wait.
 */
#include "platform/date_time_pickers.h"

#include "platform/translator.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <qcorosignal.h>

namespace
{

// The page's language for the calendar's month and weekday names.
QLocale pageLocale()
{
    // Read anew for each picker, so a language changed since the last one is followed.
    return QLocale(Translator::instance().languageCode());
}

// The dialog's buttons and the calendar's month arrows in the page's language.
void translateButtons(QDialogButtonBox *buttons)
{
    // Replaces Qt's own button texts, which do not come from the page's translator.
    buttons->button(QDialogButtonBox::Ok)->setText(trKey(QStringLiteral("ok")));
    buttons->button(QDialogButtonBox::Cancel)->setText(trKey(QStringLiteral("cancel")));
}

void nameMonthArrows(QCalendarWidget *calendar)
{
    // These are the object names Qt gives the arrows inside its calendar; an arrow not found by
    // its name is passed over.
    const struct {
        const char *objectName;
        const char *key;
    } arrows[] = {{"qt_calendar_prevmonth", "previousMonth"}, {"qt_calendar_nextmonth", "nextMonth"}};
    for (const auto &arrow : arrows)
        if (auto *button = calendar->findChild<QToolButton *>(QLatin1String(arrow.objectName))) {
            button->setAccessibleName(trKey(QLatin1String(arrow.key)));
            button->setToolTip(button->accessibleName());
        }
}

// Shows `dialog` (with `editor` above OK and Cancel) and waits for its answer without blocking the loop.
QCoro::Task<bool> answered(QDialog *dialog, QWidget *editor)
{
    // The layout makes the editor and the buttons children of the dialog, which deletes them with
    // itself; the pickers therefore never delete their editors.
    auto *column = new QVBoxLayout(dialog);
    column->addWidget(editor);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    translateButtons(buttons);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    dialog->setModal(true);
    dialog->open();
    QPointer<QDialog> alive(dialog);
    // Escape or the window's close button ends the dialog as rejected, the same as Cancel.
    const int result = co_await qCoro(dialog, &QDialog::finished);
    co_return alive &&result == QDialog::Accepted;
}

} // namespace

QCoro::Task<std::optional<QDate>> QtDateTimePickers::pickDate(QDate initial, QDate first, QDate last)
{
    QDialog dialog(QApplication::activeWindow());
    auto *calendar = new QCalendarWidget;
    calendar->setObjectName(QStringLiteral("systemDatePicker"));
    calendar->setLocale(pageLocale());
    nameMonthArrows(calendar);
    // The range comes before the selection because the calendar clamps a selected date to its
    // range: an `initial` earlier than `first` opens on `first`.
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
    editor->setObjectName(QStringLiteral("systemTimePicker"));
    editor->setLocale(pageLocale());
    editor->setAccessibleName(trKey(QStringLiteral("time")));
    // A 12-hour display: 14:30 shows as 02:30 with the afternoon marker, while the returned QTime
    // still holds hour 14.
    editor->setDisplayFormat(QStringLiteral("hh:mm AP"));
    auto asking = answered(&dialog, editor);
    if (!co_await std::move(asking))
        co_return std::nullopt;
    co_return editor->time();
}
