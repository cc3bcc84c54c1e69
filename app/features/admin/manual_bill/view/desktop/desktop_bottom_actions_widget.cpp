/*
 * Builds the foot of the desktop bill: the discount and mobile fields, the extra charge editor,
 * the total, and three buttons that submit the bill. The two fields work on controllers held by
 * the bill, so no copy of their text is kept here. Changes in the bill come back through
 * followTotal and followMobile, which refresh the total and the WhatsApp button. Each resize leads
 * to fitButtonTexts, which picks one font and one icon size for all three buttons from their
 * current widths.
 */
#include "features/admin/manual_bill/view/desktop/desktop_bottom_actions_widget.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_focus_order.h"
#include "features/admin/manual_bill/widgets/bill_summary_text.h"
#include "features/admin/manual_bill/widgets/discount_type_selector.h"
#include "features/admin/manual_bill/widgets/extra_charge_editor.h"
#include "gui/helpers/whatsapp_number_dialog.h"
#include "gui/kit/compact_text_field.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

QPushButton *actionButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(38);
    button->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    // Ignored takes the text's natural width out of the layout's sums, so equal stretches give
    // equal buttons. The lower limit comes from the minimum width that fitButtonTexts sets.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

} // namespace

DesktopBottomActionsWidget::DesktopBottomActionsWidget(CounterBill &bill, CounterBillCommands commands,
                                                       QWidget *parent)
    : QWidget(parent), _bill(&bill), _commands(std::move(commands)), _total(new QLabel(this)),
      _print(actionButton(QStringLiteral("Print"), QStringLiteral("printBillButton"), this)),
      _whatsApp(actionButton(QStringLiteral("Send to WA"), QStringLiteral("sendToWhatsAppButton"), this)),
      _invoice(actionButton(QStringLiteral("View Invoice"), QStringLiteral("viewInvoiceButton"), this))
{
    setObjectName(QStringLiteral("desktopBottomActions"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::footer);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    column->setSpacing(Spacing::s2);

    auto *fields = new QHBoxLayout;
    fields->setSpacing(Spacing::s2);
    // The discount type selector is built before the field because the field's options take it as
    // the suffix; the rule divides it from the input.
    auto *typeSuffix = new QWidget;
    auto *suffixRow = new QHBoxLayout(typeSuffix);
    suffixRow->setContentsMargins(0, 0, 0, 0);
    suffixRow->setSpacing(Spacing::s1);
    auto *rule = new QFrame(typeSuffix);
    rule->setFrameShape(QFrame::VLine);
    StyleRole::set(rule, Style::Role::divider);
    suffixRow->addWidget(rule);
    suffixRow->addWidget(new DiscountTypeSelector(bill, typeSuffix));
    auto *discount = new CompactTextField({.label = trKey(QStringLiteral("Discount")),
                                           .keyboardType = KeyboardType::number,
                                           .suffixIcon = typeSuffix},
                                          this);
    discount->setObjectName(QStringLiteral("discountField"));
    discount->setController(&bill.discountController);
    fields->addWidget(discount, 2);
    auto *mobile = new CompactTextField({.label = trKey(QStringLiteral("User Mobile Optional")),
                                         .keyboardType = KeyboardType::phone,
                                         .maxLength = 10,
                                         .prefixText = trKey(QStringLiteral("+91"))},
                                        this);
    mobile->setObjectName(QStringLiteral("customerMobileField"));
    mobile->setController(&bill.customerMobileController);
    fields->addWidget(mobile, 3);
    // Two fifths and three fifths of the row, whatever the inputs' natural widths.
    for (CompactTextField *field : {discount, mobile})
        field->setSizePolicy(QSizePolicy::Ignored, field->sizePolicy().verticalPolicy());
    column->addLayout(fields);

    column->addWidget(new ExtraChargeEditor(bill, this));
    auto *totalLine = new QHBoxLayout;
    totalLine->addWidget(new AddExtraChargeLink(bill, this));
    totalLine->addStretch(1);
    _total->setObjectName(QStringLiteral("billTotal"));
    // followTotal writes HTML spans, so the format is fixed here and not left to Qt's detection.
    _total->setTextFormat(Qt::RichText);
    totalLine->addWidget(_total);
    column->addLayout(totalLine);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Spacing::s2);
    _print->setIcon(AppIcons::icon(AppIcon::print, Qt::white));
    StyleRole::set(_print, Style::Role::primary);
    StyleRole::setState(_print, Style::State::compact);
    _invoice->setIcon(AppIcons::icon(AppIcon::receipt, AppTheme::primary));
    StyleRole::set(_invoice, Style::Role::secondary);
    StyleRole::setState(_invoice, Style::State::compact);
    // The WhatsApp button has no icon or role yet: followMobile sets both, as its look depends on
    // whether it is enabled.
    for (QPushButton *button : {_print, _whatsApp, _invoice})
        buttons->addWidget(button, 1);
    column->addLayout(buttons);
    // Tab reaches Print after every other control of the bill: the bill is checked before it is printed.
    CounterFocusOrder::placeLast(_print);

    // The three buttons share one command and differ only in the option they switch on.
    connect(_print, &QPushButton::clicked, this, [this] { _commands.submit(false, {.directPrint = true}); });
    connect(_whatsApp, &QPushButton::clicked, this,
            [this] { _commands.submit(false, {.sendWhatsApp = true}); });
    connect(_invoice, &QPushButton::clicked, this,
            [this] { _commands.submit(false, {.viewInvoice = true}); });

    bill.whenAmountsChange(this, [this] { followTotal(); });
    connect(&bill, &CounterBill::customerMobileChanged, this, &DesktopBottomActionsWidget::followMobile);
    // The bill reports later changes only. Without these two calls the total would start blank and
    // the WhatsApp button would start enabled and unstyled.
    followTotal();
    followMobile();
}

// Qt lets the layout handle a resize before the widget's own handler runs, so the buttons already
// have their new widths when they are measured.
void DesktopBottomActionsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitButtonTexts();
}

// The three buttons share the cart column's width: where one's text and icon would not fit at the body size,
// all three step down to the small size together, and below that they drop their icons, so no text is cut.
// The buttons keep equal widths, none narrower than the longest text at the small size: a narrower column
// clips the row instead.
void DesktopBottomActionsWidget::fitButtonTexts()
{
    const QList<QPushButton *> buttons{_print, _whatsApp, _invoice};
    // The side comes from the style and not from the button's own icon size, which this method may
    // have set to zero: read back, that zero would keep the icons hidden after the column widened.
    const int iconSide = _print->style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, _print);
    constexpr int padding = 16;
    // True only if every button has room. With a text of 80 pixels and an icon side of 16, a
    // button needs 80 + 16 + 6 + 16 = 118 pixels, or 96 without its icon.
    const auto fits = [&buttons, iconSide](const QFont &font, bool icons) {
        for (QPushButton *button : buttons) {
            const int icon = icons && !button->icon().isNull() ? iconSide + 6 : 0;
            if (QFontMetrics(font).horizontalAdvance(button->text()) + icon + padding > button->width())
                return false;
        }
        return true;
    };
    const QFont body = AppTheme::font(AppTheme::textBody, QFont::Bold);
    const QFont small = AppTheme::font(AppTheme::textSmall, QFont::Bold);
    const bool bodyFits = fits(body, true);
    // The small size is measured only when the body size fails. If it fails too, the small font is
    // used without icons and without another measurement, since the minimum width below leaves
    // room for the text.
    const bool withIcons = bodyFits || fits(small, true);
    // Measured at the small size even while the body size is shown: a minimum taken from the body
    // size would stop the column from shrinking to the point where the smaller font takes over.
    int longest = 0;
    for (QPushButton *button : buttons)
        longest = std::max(longest, QFontMetrics(small).horizontalAdvance(button->text()));
    for (QPushButton *button : buttons) {
        // Depends on the texts and the font but not on the present width, so a new layout pass
        // caused by it arrives at the same minimum and settles.
        button->setMinimumWidth(longest + padding);
        button->setFont(bodyFits ? body : small);
        // An empty size would bring back the style's default; a zero size draws no icon.
        button->setIconSize(withIcons ? QSize(iconSide, iconSide) : QSize(0, 0));
    }
}

// All four values go through a single arg call, which fills the markers in one pass, so a percent
// sign inside a value is not taken for a marker.
void DesktopBottomActionsWidget::followTotal()
{
    if (!_bill)
        return;
    // "Total" has no entry of its own in the translation table: it reads the same in every language.
    _total->setText(QStringLiteral("<span style=\"color:%1\">%2: </span><b style=\"color:%3\">%4</b>")
                        .arg(AppTheme::grey.name(), QStringLiteral("Total"), AppTheme::primary.name(),
                             BillSummaryText::rupees(_bill->grandTotal())));
}

void DesktopBottomActionsWidget::followMobile()
{
    if (!_bill)
        return;
    // Any ten characters enable it; the field takes at most ten.
    const bool enabled = _bill->customerMobile().size() > 9;
    // Nine characters leave the button off and the tenth switches it on; deleting one switches it
    // off again.
    _whatsApp->setEnabled(enabled);
    const QColor text = enabled ? QColor(Qt::white) : AppTheme::greyText;
    StyleRole::set(_whatsApp, Style::Role::solid);
    StyleRole::setTone(_whatsApp, Style::Tone::whatsAppBright);
    StyleRole::setState(_whatsApp, Style::State::compact);
    // The logo is drawn in the text's colour, so it is made anew with each change: white when
    // enabled, grey when not. setIcon leaves the icon size alone, so a logo hidden for lack of
    // room stays hidden.
    _whatsApp->setIcon(QIcon(whatsAppLogo(text, 18)));
}
