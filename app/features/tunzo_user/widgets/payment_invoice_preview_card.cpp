#include "features/tunzo_user/widgets/payment_invoice_preview_card.h"

#include "core/utils/clock.h"
#include "core/utils/number_text.h"
#include "features/tunzo_user/controller/guest_payment.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/payment_page_parts.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/dashed_divider.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr int kThanksIconSide = 14;

QLabel *cell(const QString &text, QWidget *parent, Qt::Alignment alignment, int size = AppTheme::textSmall,
             QFont::Weight weight = QFont::Normal, Style::Role role = Style::Role::body)
{
    QLabel *label = PaymentPageParts::text(text, parent, size, weight, role);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QString rupees(double amount)
{
    return QStringLiteral("₹") + NumberText::money(amount);
}

QWidget *dashes(QWidget *parent)
{
    DashedDivider::Options options;
    options.colour = AppTheme::slate300;
    options.thickness = 1;
    options.gap = 5;
    auto *divider = new DashedDivider(options, parent);
    divider->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    return divider;
}

} // namespace

PaymentInvoicePreviewCard::PaymentInvoicePreviewCard(GuestPayment &payment, QWidget *parent)
    : QFrame(parent), _payment(payment), _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("paymentInvoicePreviewCard"));
    setAccessibleName(QStringLiteral("Invoice preview"));
    StyleRole::set(this, Style::Role::card);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(Spacing::s2);
    rebuild();
    connect(&payment, &GuestPayment::sourcesChanged, this, &PaymentInvoicePreviewCard::rebuild);
    _amountWatch = payment.totalAmount.addNotifier([this] { rebuild(); });
}

void PaymentInvoicePreviewCard::rebuild()
{
    clearLayoutLater(_column);
    const GuestVisit *visit = _payment.visit();
    _preview = BillPreview::build(_payment.payableOrders(),
                                  visit ? visit->qrResponse.value() : std::optional<QrInfoResponse>(),
                                  AppClock::now());
    setVisible(!_preview.isEmpty());
    if (_preview.isEmpty())
        return;
    _column->addWidget(header());
    _column->addWidget(restaurantBlock());
    _column->addWidget(tableBox());
    _column->addWidget(dashes(this));
    _column->addWidget(itemTable());
    _column->addWidget(dashes(this));
    _column->addWidget(totals());
    _column->addWidget(footer());
}

QWidget *PaymentInvoicePreviewCard::header()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("previewHeader"));
    StyleRole::set(bar, Style::Role::cardHeader);
    StyleRole::setTone(bar, Style::Tone::ink);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    auto *icon = new QLabel(bar);
    icon->setPixmap(AppIcons::pixmap(AppIcon::receipt, AppTheme::white, 22, devicePixelRatioF()));
    row->addWidget(icon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(Spacing::hair);
    titles->addWidget(cell(trKey(QStringLiteral("billPreviewTitle")), bar, Qt::AlignLeft, AppTheme::textBody,
                           QFont::Bold, Style::Role::onPrimary));
    QLabel *subtitle = cell(trKey(QStringLiteral("billPreviewSubtitle")), bar, Qt::AlignLeft,
                            AppTheme::textSmall, QFont::Normal, Style::Role::onDrawerMuted);
    subtitle->setObjectName(QStringLiteral("previewHeaderSubtitle"));
    titles->addWidget(subtitle);
    row->addLayout(titles, 1);
    auto *badge = new QLabel(QStringLiteral("DELIVERED"), bar);
    badge->setObjectName(QStringLiteral("deliveredBadge"));
    StyleRole::set(badge, Style::Role::solid);
    StyleRole::setTone(badge, Style::Tone::success);
    badge->setFont(AppTheme::font(AppTheme::textCaption, QFont::Bold));
    row->addWidget(badge);
    return bar;
}

QWidget *PaymentInvoicePreviewCard::restaurantBlock()
{
    auto *block = new QWidget(this);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    column->setSpacing(Spacing::hair);
    QLabel *name = cell(_preview.restaurantName, block, Qt::AlignLeft, AppTheme::textTitle, QFont::Bold,
                        Style::Role::title);
    name->setObjectName(QStringLiteral("previewRestaurantName"));
    column->addWidget(name);
    if (!_preview.address.isEmpty()) {
        QLabel *address = cell(_preview.address, block, Qt::AlignLeft, AppTheme::textSmall, QFont::Normal,
                               Style::Role::hint);
        address->setMaximumHeight(address->fontMetrics().lineSpacing() * 2 + 2);
        column->addWidget(address);
    }
    if (!_preview.phone.isEmpty())
        column->addWidget(cell(trKey(QStringLiteral("phone")) + QStringLiteral(": ") + _preview.phone, block,
                               Qt::AlignLeft, AppTheme::textSmall, QFont::Normal, Style::Role::hint));
    return block;
}

QWidget *PaymentInvoicePreviewCard::tableBox()
{
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("previewTableBox"));
    StyleRole::set(box, Style::Role::panel);
    auto *outer = new QHBoxLayout;
    outer->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    auto *left = new QVBoxLayout;
    left->setSpacing(Spacing::hair);
    left->addWidget(cell(_preview.tableNumber.isEmpty()
                             ? trKey(QStringLiteral("dineIn"))
                             : trKey(QStringLiteral("table")) + u' ' + _preview.tableNumber,
                         box, Qt::AlignLeft, AppTheme::textBody, QFont::DemiBold));
    left->addWidget(cell(Helpers::writeDate(_preview.date, QStringLiteral("dd MMM yyyy, hh:mm a")), box,
                         Qt::AlignLeft, AppTheme::textSmall, QFont::Normal, Style::Role::hint));
    row->addLayout(left, 1);
    if (!_preview.orderReferences.isEmpty()) {
        auto *chip = new QLabel(box);
        chip->setObjectName(QStringLiteral("previewOrderRefs"));
        chip->setTextFormat(Qt::PlainText);
        chip->setText(chip->fontMetrics().elidedText(_preview.orderReferences, Qt::ElideRight, 150));
        chip->setToolTip(plainToolTip(_preview.orderReferences));
        chip->setAccessibleName(_preview.orderReferences);
        StyleRole::set(chip, Style::Role::tag);
        row->addWidget(chip);
    }
    auto *holder = new QWidget(this);
    holder->setLayout(outer);
    outer->addWidget(box);
    return holder;
}

QWidget *PaymentInvoicePreviewCard::itemTable()
{
    auto *table = new QWidget(this);
    table->setObjectName(QStringLiteral("previewItems"));
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    grid->setHorizontalSpacing(Spacing::s2);
    grid->setVerticalSpacing(Spacing::s1);
    const int stretches[] = {5, 2, 2, 2};
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, stretches[column]);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight};
    const QString heads[] = {QStringLiteral("ITEM"), QStringLiteral("QTY"), QStringLiteral("PRICE"),
                             QStringLiteral("TOTAL")};
    for (int column = 0; column < 4; ++column)
        grid->addWidget(cell(heads[column], table, alignments[column], AppTheme::textCaption, QFont::DemiBold,
                             Style::Role::hint),
                        0, column);
    int row = 1;
    for (const BillPreview::Line &line : _preview.lines) {
        auto *name = new QWidget(table);
        auto *stack = new QVBoxLayout(name);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(cell(line.name, name, Qt::AlignLeft, AppTheme::textLabel, QFont::Bold));
        if (!line.variant.isEmpty())
            stack->addWidget(cell(line.variant, name, Qt::AlignLeft, AppTheme::textCaption, QFont::Normal,
                                  Style::Role::hint));
        grid->addWidget(name, row, 0);
        grid->addWidget(cell(QStringLiteral("x") + QString::number(line.quantity), table, alignments[1]), row,
                        1);
        grid->addWidget(cell(QStringLiteral("₹") + NumberText::whole(line.price), table, alignments[2]), row,
                        2);
        grid->addWidget(cell(rupees(line.total()), table, alignments[3], AppTheme::textSmall, QFont::Bold),
                        row, 3);
        ++row;
    }
    return table;
}

QWidget *PaymentInvoicePreviewCard::totals()
{
    auto *block = new QWidget(this);
    auto *grid = new QGridLayout(block);
    grid->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    grid->setVerticalSpacing(Spacing::s1);
    int row = 0;
    const auto addRow = [&](const QString &name, double amount) {
        grid->addWidget(cell(name, block, Qt::AlignLeft, AppTheme::textBody), row, 0);
        grid->addWidget(cell(rupees(amount), block, Qt::AlignRight, AppTheme::textBody), row, 1);
        ++row;
    };
    addRow(trKey(QStringLiteral("subTotal")), _preview.subtotal);
    for (const auto &[name, amount] : _preview.charges)
        addRow(name, amount);
    auto *rule = new QFrame(block);
    rule->setFrameShape(QFrame::HLine);
    StyleRole::set(rule, Style::Role::divider);
    grid->addWidget(rule, row++, 0, 1, 2);
    const QString grandTotal = trKey(QStringLiteral("grandTotal"));
    grid->addWidget(cell(grandTotal, block, Qt::AlignLeft, AppTheme::textTitle, QFont::Bold), row, 0);
    QLabel *grand = cell(rupees(_preview.grandTotal), block, Qt::AlignRight, AppTheme::textHeading,
                         QFont::Bold, Style::Role::none);
    StyleRole::setTone(grand, Style::Tone::money);
    grand->setObjectName(QStringLiteral("previewGrandTotal"));
    grand->setAccessibleName(grandTotal + u' ' + grand->text());
    grid->addWidget(grand, row, 1);
    return block;
}

QWidget *PaymentInvoicePreviewCard::footer()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("previewFooter"));
    StyleRole::set(bar, Style::Role::cardFooter);
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s4, Spacing::s3);
    column->setSpacing(Spacing::hair);
    // A small heart-in-hand before the thanks, as tall as the thanks' line.
    auto *thanks = new QHBoxLayout;
    thanks->setSpacing(Spacing::s1);
    thanks->addStretch(1);
    auto *heart = new IconView(AppIcon::volunteerActivism, AppTheme::nearBlack, kThanksIconSide, bar);
    heart->setObjectName(QStringLiteral("previewThanksIcon"));
    thanks->addWidget(heart);
    QLabel *thanksText = cell(QStringLiteral("Thank you for dining with us!"), bar, Qt::AlignHCenter,
                              AppTheme::textSmall, QFont::DemiBold);
    thanksText->setObjectName(QStringLiteral("previewThanks"));
    // One line: between the stretches a wrapping label would be given the narrow width of its own guess.
    thanksText->setWordWrap(false);
    thanks->addWidget(thanksText);
    thanks->addStretch(1);
    column->addLayout(thanks);
    column->addWidget(cell(QStringLiteral("Scan the QR code above or pay via any UPI app"), bar,
                           Qt::AlignHCenter, AppTheme::textCaption, QFont::Normal, Style::Role::hint));
    return bar;
}
