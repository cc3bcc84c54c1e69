/*
 * Offers the payment methods as buttons and mirrors the choice held in the form. A click only
 * stores the option's name there; the form's change signal then runs refresh(), which restyles all
 * the buttons, so a choice made elsewhere shows up in the same way. The buttons sit in a grid that
 * resizeEvent() rearranges when the width crosses the one-row limit.
 */
#include "features/admin/invoice/view/invoice_payment_selection.h"

#include "features/admin/invoice/controller/invoice_form_state.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace
{

constexpr int kOneRowMinWidth = 280;
constexpr Style::Tone kPaymentAccentTone = Style::Tone::selectedBlue;

} // namespace

const QList<_PaymentOptionData> &InvoicePaymentSelection::options()
{
    // The buttons are created in this order and refresh() matches them to the options by index, so
    // the list must stay fixed while the program runs.
    static const QList<_PaymentOptionData> all{
        {QStringLiteral("Upi"), QStringLiteral("upi"), AppIcon::qrCode},
        {QStringLiteral("Cash"), QStringLiteral("cash"), AppIcon::rupee},
        {QStringLiteral("Card"), QStringLiteral("card"), AppIcon::creditCard},
    };
    return all;
}

bool InvoicePaymentSelection::isSelected(const QString &option, const QString &selectedPaymentMethod)
{
    const QString chosen = selectedPaymentMethod.trimmed().toLower();
    // " CASH " becomes "cash" and picks "Cash". A blank method picks "Upi" for display only, as
    // nothing is written to the form. A name that is not in the list leaves every button
    // unselected.
    return chosen.isEmpty() ? option == QStringLiteral("Upi") : chosen == option.toLower();
}

InvoicePaymentSelection::InvoicePaymentSelection(InvoiceFormState &form, QWidget *parent)
    : QWidget(parent), _form(form)
{
    setObjectName(QStringLiteral("invoicePaymentSelection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QHBoxLayout;
    heading->addWidget(new IconView(AppIcon::creditCard, AppTheme::royalBlue, 20, this));
    auto *title = new QLabel(trKey(QStringLiteral("paymentMethod")), this);
    StyleRole::set(title, Style::Role::title);
    heading->addWidget(title, 1);
    column->addLayout(heading);
    _grid = new QGridLayout;
    _grid->setSpacing(Spacing::s2);
    column->addLayout(_grid);
    for (const _PaymentOptionData &option : options()) {
        auto *button = new QPushButton(trKey(option.labelKey), this);
        button->setObjectName(QStringLiteral("payment") + option.name);
        button->setAccessibleName(trKey(option.labelKey));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(40);
        // The name is captured by value, and the button's look is left to refresh().
        connect(button, &QPushButton::clicked, this,
                [this, name = option.name] { _form.setSelectedPaymentMethod(name); });
        _buttons.push_back(button);
    }
    // Fills the grid to match the initial _oneRow; the first resizeEvent() corrects it if the
    // widget turns out narrow.
    placeOptions(true);
    connect(&_form, &InvoiceFormState::selectedPaymentMethodChanged, this, &InvoicePaymentSelection::refresh);
    refresh();
}

void InvoicePaymentSelection::placeOptions(bool oneRow)
{
    _oneRow = oneRow;
    // Takes the button out of the layout only: it stays a child of this widget and keeps its
    // connection, ready for its new cell.
    for (QPushButton *button : std::as_const(_buttons))
        _grid->removeWidget(button);
    // With two to a row, index 2 lands in row 1, column 0.
    for (int i = 0; i < _buttons.size(); ++i)
        _grid->addWidget(_buttons[i], oneRow ? 0 : i / 2, oneRow ? i : i % 2);
}

void InvoicePaymentSelection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool oneRow = event->size().width() >= kOneRowMinWidth;
    // The grid is redone only when the limit is crossed: going from 300 to 290 pixels changes
    // nothing, going on to 270 does.
    if (oneRow != _oneRow)
        placeOptions(oneRow);
}

void InvoicePaymentSelection::refresh()
{
    const QString chosen = _form.selectedPaymentMethod();
    for (int i = 0; i < _buttons.size(); ++i) {
        const bool selected = isSelected(options()[i].name, chosen);
        _buttons[i]->setProperty("selected", selected);
        // In the chip's text colour: white on the chosen one's accent.
        _buttons[i]->setIcon(
            AppIcons::icon(options()[i].glyph, selected ? AppTheme::white : AppTheme::greyText));
        StyleRole::set(_buttons[i], Style::Role::chip);
        StyleRole::setTone(_buttons[i], selected ? kPaymentAccentTone : Style::Tone::none);
        StyleRole::setState(_buttons[i], Style::State::selected, selected);
    }
}
