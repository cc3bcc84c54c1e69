#include "features/admin/invoice/view/invoice_payment_selection.h"

#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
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
constexpr Style::Tone kPaymentAccentTone = Style::Tone::info;

} // namespace

const QList<_PaymentOptionData> &InvoicePaymentSelection::options()
{
    static const QList<_PaymentOptionData> all{
        {QStringLiteral("Upi"), QStringLiteral("upi"), QStringLiteral("▦")},
        {QStringLiteral("Cash"), QStringLiteral("cash"), QStringLiteral("₹")},
        {QStringLiteral("Card"), QStringLiteral("card"), QStringLiteral("▭")},
    };
    return all;
}

bool InvoicePaymentSelection::isSelected(const QString &option, const QString &selectedPaymentMethod)
{
    const QString chosen = selectedPaymentMethod.trimmed().toLower();
    return chosen.isEmpty() ? option == QStringLiteral("Upi") : chosen == option.toLower();
}

InvoicePaymentSelection::InvoicePaymentSelection(QWidget *parent)
    : QWidget(parent), _controller(Get::find<AdminInvoiceController>())
{
    setObjectName(QStringLiteral("invoicePaymentSelection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QHBoxLayout;
    auto *card = new QLabel(QStringLiteral("💳"), this);
    StyleRole::setTone(card, kPaymentAccentTone);
    heading->addWidget(card);
    auto *title = new QLabel(trKey(QStringLiteral("paymentMethod")), this);
    StyleRole::set(title, Style::Role::title);
    heading->addWidget(title, 1);
    column->addLayout(heading);
    _grid = new QGridLayout;
    _grid->setSpacing(Spacing::s2);
    column->addLayout(_grid);
    for (const _PaymentOptionData &option : options()) {
        auto *button = new QPushButton(option.glyph + QStringLiteral("  ") + trKey(option.labelKey), this);
        button->setObjectName(QStringLiteral("payment") + option.name);
        button->setAccessibleName(trKey(option.labelKey));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(40);
        connect(button, &QPushButton::clicked, this,
                [this, name = option.name] { _controller->setSelectedPaymentMethod(name); });
        _buttons.push_back(button);
    }
    placeOptions(true);
    connect(_controller, &AdminInvoiceController::selectedPaymentMethodChanged, this,
            &InvoicePaymentSelection::refresh);
    refresh();
}

void InvoicePaymentSelection::placeOptions(bool oneRow)
{
    _oneRow = oneRow;
    for (QPushButton *button : std::as_const(_buttons))
        _grid->removeWidget(button);
    for (int i = 0; i < _buttons.size(); ++i)
        _grid->addWidget(_buttons[i], oneRow ? 0 : i / 2, oneRow ? i : i % 2);
}

void InvoicePaymentSelection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool oneRow = event->size().width() >= kOneRowMinWidth;
    if (oneRow != _oneRow)
        placeOptions(oneRow);
}

void InvoicePaymentSelection::refresh()
{
    const QString chosen = _controller->selectedPaymentMethod();
    for (int i = 0; i < _buttons.size(); ++i) {
        const bool selected = isSelected(options()[i].name, chosen);
        _buttons[i]->setProperty("selected", selected);
        StyleRole::set(_buttons[i], Style::Role::chip);
        StyleRole::setTone(_buttons[i], selected ? kPaymentAccentTone : Style::Tone::none);
        StyleRole::setState(_buttons[i], Style::State::selected, selected);
    }
}
