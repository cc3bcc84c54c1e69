/*
 * Builds a card with an hour field and a minute field and turns what they hold into an optional
 * time. Both fields come from the same helper, which differs only in its modulus, and their text
 * is the only state: stepping, reading and answering all parse it afresh. The buttons and the
 * Return key hand a QVariant to the navigator, and the coroutine that opened the dialog resumes
 * with that variant and maps it to a time or to nothing.
 */
#include "gui/kit/time_picker_dialog.h"

#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Shared by the digits and the colon between them, so that they stay the same size.
constexpr int kPickerNumberPx = 34;

QString pickerTwoDigits(int value)
{
    // Pads to width 2 in base 10 with zeros: 7 gives "07", 12 stays "12".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QToolButton *pickerArrow(QWidget *parent, AppIcon icon, const QString &name, const QString &accessibleName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setIcon(AppIcons::icon(icon, AppTheme::primary));
    button->setIconSize(QSize(28, 28));
    button->setAutoRaise(true);
    // Clicking an arrow leaves the keyboard focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    StyleRole::set(button, Style::Role::icon);
    return button;
}

} // namespace

TimePickerDialog::TimePickerDialog(QTime initial, QWidget *parent)
    : QWidget(parent), _hour(new QLineEdit), _minute(new QLineEdit)
{
    setObjectName(QStringLiteral("timePickerDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    // An invalid initial time opens the picker at 00:00.
    const QTime start = initial.isValid() ? initial : QTime(0, 0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("timePickerCard"));
    card->setFixedWidth(kCardWidth);
    StyleRole::set(card, Style::Role::dialog);
    outer->addWidget(card);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s6, Spacing::s5, Spacing::s6, Spacing::s4);
    column->setSpacing(Spacing::s3);
    auto *title = new QLabel(QStringLiteral("Select time"), card);
    title->setObjectName(QStringLiteral("timePickerTitle"));
    title->setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    StyleRole::set(title, Style::Role::caption);
    column->addWidget(title);

    _hour->setText(pickerTwoDigits(start.hour()));
    _minute->setText(pickerTwoDigits(start.minute()));
    auto *units = new QHBoxLayout;
    units->setSpacing(Spacing::s2);
    units->addStretch(1);
    units->addWidget(unit(_hour, 24, QStringLiteral("timePickerHour"), QStringLiteral("Hour")));
    auto *colon = new QLabel(QStringLiteral(":"), card);
    colon->setFont(AppTheme::font(kPickerNumberPx, QFont::Bold));
    units->addWidget(colon);
    units->addWidget(unit(_minute, 60, QStringLiteral("timePickerMinute"), QStringLiteral("Minute")));
    units->addStretch(1);
    column->addLayout(units);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = DialogParts::outlinedButton(card, trKey(QStringLiteral("cancel")), AppTheme::lightGrey,
                                               AppTheme::black, QStringLiteral("timePickerCancel"));
    auto *ok = DialogParts::filledButton(card, trKey(QStringLiteral("ok")), AppTheme::primary,
                                         QStringLiteral("timePickerOk"));
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    column->addLayout(buttons);
    // The empty braces make an invalid QVariant, which pick() turns into std::nullopt.
    connect(cancel, &QPushButton::clicked, this, [this] { answer({}); });
    connect(ok, &QPushButton::clicked, this, [this] { answer(time()); });
    // With a validator set, QLineEdit emits returnPressed only for acceptable input, so Return in
    // an empty field answers nothing, while the OK button reads an empty field as 0.
    for (QLineEdit *edit : {_hour, _minute})
        connect(edit, &QLineEdit::returnPressed, this, [this] { answer(time()); });
    // Focus given to the dialog goes to the hour field, so typing can start there.
    setFocusProxy(_hour);
}

// Wraps one of the two fields in a column with an arrow above and below it. `modulo` is the number
// of values, so the highest one allowed is modulo - 1: 23 for hours, 59 for minutes. The box
// starts without a parent and gets one when the caller's layout is added to the card's.
QWidget *TimePickerDialog::unit(QLineEdit *edit, int modulo, const QString &name,
                                const QString &accessibleName)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::hair);
    auto *up = pickerArrow(box, AppIcon::arrowDropUp, name + QStringLiteral("Up"),
                           accessibleName + QStringLiteral(" up"));
    auto *down = pickerArrow(box, AppIcon::arrowDropDown, name + QStringLiteral("Down"),
                             accessibleName + QStringLiteral(" down"));
    edit->setParent(box);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    edit->setValidator(new QIntValidator(0, modulo - 1, edit));
    edit->setMaxLength(2);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(AppTheme::font(kPickerNumberPx, QFont::Bold));
    // Measured from the field's own font, so it has to come after setFont().
    edit->setFixedWidth(QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("00")) + 28);
    StyleRole::set(edit, Style::Role::field);
    // A finished entry shows two digits.
    connect(edit, &QLineEdit::editingFinished, edit,
            [edit] { edit->setText(pickerTwoDigits(edit->text().toInt())); });
    connect(up, &QToolButton::clicked, this, [this, edit, modulo] { step(edit, modulo, 1); });
    connect(down, &QToolButton::clicked, this, [this, edit, modulo] { step(edit, modulo, -1); });
    column->addWidget(up, 0, Qt::AlignHCenter);
    column->addWidget(edit, 0, Qt::AlignHCenter);
    column->addWidget(down, 0, Qt::AlignHCenter);
    return box;
}

void TimePickerDialog::step(QLineEdit *edit, int modulo, int by)
{
    // Adding modulo before taking the remainder keeps a step down from 0 positive, since C++ gives
    // a negative remainder for a negative operand: for minutes, (0 - 1 + 60) % 60 is 59, and for
    // hours, (23 + 1 + 24) % 24 is 0. An empty field counts as 0.
    edit->setText(pickerTwoDigits((edit->text().toInt() + by + modulo) % modulo));
}

QTime TimePickerDialog::time() const
{
    // A value out of range makes the QTime invalid, and pick() reports that as no answer.
    return QTime(_hour->text().toInt(), _minute->text().toInt());
}

void TimePickerDialog::answer(const QVariant &result)
{
    Navigator::instance().closeDialog(result, this);
}

// Takes `initial` by value, so the coroutine keeps its own copy while it is suspended.
QCoro::Task<std::optional<QTime>> TimePickerDialog::pick(QTime initial)
{
    const QVariant result =
        co_await Navigator::instance().dialog(new TimePickerDialog(initial), {.name = dialogName});
    // Both checks are needed: a cancelled dialog gives a variant that does not convert, while an
    // invalid QTime converts but holds no time of day.
    if (!result.canConvert<QTime>() || !result.toTime().isValid())
        co_return std::nullopt;
    co_return result.toTime();
}
