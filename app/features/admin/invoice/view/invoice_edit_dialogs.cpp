/*
 * Lets staff change the date and the customer of an invoice from its preview. editDate() starts a
 * coroutine that asks for a day, then a time, and passes the result to the links' updateDate.
 * editCustomer() builds a dialog whose Save calls updateCustomer and whose date button runs
 * editDate(). The screen and the form are held by pointers that become null, because either may go
 * away while a picker or dialog is open.
 */
#include "features/admin/invoice/view/invoice_edit_dialogs.h"

#include "gui/helpers/helpers.h"
#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace InvoiceEditDialogs
{
namespace
{

constexpr int kDialogWidth = 380;
const QString kDatePattern = QStringLiteral("dd-MM-yyyy hh:mm a");
const QDate kFirstDay{2020, 1, 1};

// Label and field are created without a parent; they get the dialog as parent when the caller adds
// the form layout to the dialog's column. The translated label also serves as the field's
// accessible name.
QLineEdit *labelledField(QFormLayout *form, const QString &labelKey, const QString &hintKey,
                         const QString &objectName, const QString &text)
{
    auto *field = new QLineEdit(text);
    field->setObjectName(objectName);
    field->setPlaceholderText(trKey(hintKey));
    field->setFont(AppTheme::font(AppTheme::textBody));
    StyleRole::set(field, Style::Role::field);
    auto *label = new QLabel(trKey(labelKey));
    label->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    StyleRole::set(label, Style::Role::body);
    label->setBuddy(field);
    field->setAccessibleName(label->text());
    form->addRow(label, field);
    return field;
}

// The name the invoice holds, "POS" included: a save that changes nothing sends it back unchanged.
QString heldName(const Invoice &invoice)
{
    // An invoice without a user and a user without a name both give an empty text.
    return invoice.user ? invoice.user->name.value_or(QString()) : QString();
}

// The two pickers, then the edit; nothing when the date is cancelled or the form is gone.
QCoro::Task<void> pickDate(QPointer<QWidget> screen, InvoicePreviewLinks links,
                           std::shared_ptr<Invoice> invoice)
{
    // The parameters are taken by value, so the coroutine holds its own copies while it is
    // suspended and the caller may return.
    if (!links.form || !links.pickers)
        co_return;
    const QDateTime start = startingDate(links.form->invoiceDate(), invoice.get());
    // The last day that can be picked is counted from today, not from the invoice's date.
    const QDate lastDay = QDateTime::currentDateTime().addDays(365).date();
    auto askingDate = links.pickers->pickDate(start.date(), kFirstDay, lastDay);
    const std::optional<QDate> day = co_await std::move(askingDate);
    // The picker can stay open for any length of time, so the screen is checked again after the
    // wait. An empty day means the date was cancelled, and the time is then not asked for.
    if (!day || !screen)
        co_return;
    auto askingTime = links.pickers->pickTime(start.time());
    const std::optional<QTime> time = co_await std::move(askingTime);
    const QTime kept = time.value_or(start.time());
    // Seconds are dropped. If the start is 5 March 14:35:48, the day picked is 8 March and the
    // time is cancelled, the edit gets 8 March 14:35:00. The form is checked once more, since the
    // second wait may have outlasted it.
    if (links.form && links.updateDate)
        links.updateDate(invoice, QDateTime(*day, QTime(kept.hour(), kept.minute())));
}

} // namespace

QDateTime startingDate(const std::optional<QDateTime> &chosen, const Invoice *invoice)
{
    // Local time can change the day as well as the hour: 20:00 UTC is 01:30 on the next day at
    // UTC+5:30, and the date picker then starts on that next day.
    if (chosen)
        return chosen->toLocalTime();
    if (invoice && invoice->createdAt)
        return invoice->createdAt->toLocalTime();
    return QDateTime::currentDateTime();
}

void editDate(QPointer<QWidget> screen, InvoicePreviewLinks links, std::shared_ptr<Invoice> invoice)
{
    // The edit runs as a coroutine because it waits for two pickers; a click handler cannot await
    // it, so it is handed to GuardedZone and gives no result back.
    GuardedZone::spawn(pickDate(std::move(screen), std::move(links), std::move(invoice)));
}

void editCustomer(QPointer<QWidget> screen, InvoicePreviewLinks links, std::shared_ptr<Invoice> invoice)
{
    // This comes before any widget is created, so returning here leaves nothing to delete, and the
    // code below may dereference the invoice.
    if (!invoice || !links.form)
        return;
    // A card of its own: the scrim around it stays dark, and the receipt behind does not paint through.
    auto *content = new QFrame;
    content->setObjectName(QStringLiteral("editCustomerDialog"));
    content->setFixedWidth(kDialogWidth);
    StyleRole::set(content, Style::Role::dialog);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    column->setSpacing(Spacing::s3);

    auto *titleRow = new QHBoxLayout;
    auto *title = new QLabel(trKey(QStringLiteral("editCustomerDetails")));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("editCustomerClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    close->setAutoRaise(true);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(close);
    column->addLayout(titleRow);

    auto *form = new QFormLayout;
    // Puts each label on a line above its field instead of beside it.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setVerticalSpacing(Spacing::s2);
    QLineEdit *name =
        labelledField(form, QStringLiteral("customerNameHint"), QStringLiteral("enterCustomerName"),
                      QStringLiteral("editCustomerName"), heldName(*invoice));
    QLineEdit *mobile =
        labelledField(form, QStringLiteral("mobileNumber"), QStringLiteral("enterMobileNumberHint"),
                      QStringLiteral("editCustomerMobile"),
                      invoice->user ? invoice->user->mobile.value_or(QString()) : QString());
    mobile->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    column->addLayout(form);

    QPushButton *date = DialogParts::outlinedButton(content, QString(), AppTheme::primary, AppTheme::primary,
                                                    QStringLiteral("editCustomerDate"));
    date->setIcon(AppIcons::icon(AppIcon::dateRange, AppTheme::primary));
    const QPointer<InvoiceFormState> invoiceForm = links.form;
    // The button's text is worked out afresh at each call, by the same rule that gives the pickers
    // their start, so the button and the pickers agree.
    const auto showDate = [date, invoiceForm, invoice] {
        if (invoiceForm)
            date->setText(
                QStringLiteral("Date: ") +
                Helpers::format(startingDate(invoiceForm->invoiceDate(), invoice.get()), kDatePattern));
    };
    // The signal reports later changes only, so the first text is set by hand. The button is the
    // connection's context, which ends the updates when the dialog is destroyed.
    showDate();
    QObject::connect(invoiceForm, &InvoiceFormState::invoiceDateChanged, date, showDate);
    // This dialog is not closed here, so a typed name and mobile stay in their fields. The date
    // edit is applied on its own once the pickers are done; Cancel in this dialog does not take it
    // back.
    QObject::connect(date, &QPushButton::clicked, date,
                     [screen, links, invoice] { editDate(screen, links, invoice); });
    column->addWidget(date);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *cancel =
        DialogParts::outlinedButton(content, trKey(QStringLiteral("cancel")), AppTheme::primary,
                                    AppTheme::primary, QStringLiteral("editCustomerCancel"));
    QPushButton *save = DialogParts::filledButton(content, trKey(QStringLiteral("save")), AppTheme::primary,
                                                  QStringLiteral("editCustomerSave"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);

    const auto closeDialog = [content] { Navigator::instance().closeDialog(QVariant(), content); };
    QObject::connect(close, &QToolButton::clicked, content, closeDialog);
    QObject::connect(cancel, &QPushButton::clicked, content, closeDialog);
    const auto updateCustomer = links.updateCustomer;
    QObject::connect(save, &QPushButton::clicked, content, [content, updateCustomer, invoice, name, mobile] {
        // Both texts are copied out before the dialog closes, because the fields belong to it.
        // They are passed on as typed, without trimming, and the mobile goes before the name.
        const QString typedName = name->text();
        const QString typedMobile = mobile->text();
        Navigator::instance().closeDialog(QVariant(), content);
        if (updateCustomer)
            updateCustomer(invoice, typedMobile, typedName);
    });
    Navigator::instance().openDialog(content, {.name = QStringLiteral("editCustomerDialog")});
}

} // namespace InvoiceEditDialogs
