#include "features/tunzo_user/view/user_invoice_preview_screen.h"

#include "features/tunzo_user/controller/user_invoice_preview_controller.h"
#include "features/tunzo_user/widgets/invoice_preview_widget.h"
#include "features/tunzo_user/widgets/invoice_text_label.h"
#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"
#include "gui/frame/app_scaffold.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/invoice_action_buttons.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/receipt_card_container.h"
#include "gui/kit/responsive_switch.h"
#include "gui/kit/soft_shadow.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

constexpr int kDesktopCardMaxWidth = 350;
constexpr int kMobileCardMaxWidth = 360;

InvoiceActionIcon previewIcon(AppIcon icon)
{
    return [icon](const QColor &colour, int size) { return AppIcons::pixmap(icon, colour, size); };
}

InvoiceActionIcon downloadIcon()
{
    return [](const QColor &, int size) {
        return QApplication::style()->standardIcon(QStyle::SP_ArrowDown).pixmap(size, size);
    };
}

template <class Button> Button *named(Button *button, const QString &objectName)
{
    button->setObjectName(objectName);
    return button;
}

// The white card of "No Invoice Found": 16-pixel corners, a soft shadow, a receipt icon over the title.
class InvoiceEmptyState : public QWidget
{
public:
    InvoiceEmptyState()
    {
        setObjectName(QStringLiteral("invoiceEmptyState"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(Spacing::s6 + Spacing::s8, Spacing::s6 + Spacing::s8,
                                   Spacing::s6 + Spacing::s8, Spacing::s6 + Spacing::s8);
        column->setSpacing(Spacing::s4);
        auto *icon = new QLabel;
        icon->setPixmap(AppIcons::pixmap(AppIcon::receipt, AppTheme::grey, 64));
        icon->setAlignment(Qt::AlignCenter);
        column->addWidget(icon);
        QLabel *title = invoiceTextLabel(QStringLiteral("No Invoice Found"), AppTheme::textHeading,
                                         QFont::Bold, AppTheme::black, Qt::AlignCenter);
        title->setObjectName(QStringLiteral("invoiceEmptyTitle"));
        column->addWidget(title);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(rect()).adjusted(24, 24, -24, -24);
        SoftShadow::paint(painter, card, 16, AppTheme::withOpacity(Qt::black, 0.08), 8, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::white);
        painter.drawRoundedRect(card, 16, 16);
    }
};

} // namespace

UserInvoicePreviewScreen::UserInvoicePreviewScreen(UserInvoicePreviewController &controller,
                                                   const GuestReach &reach, QWidget *parent)
    : QWidget(parent), _controller(controller), _response(controller.response())
{
    setObjectName(QStringLiteral("userInvoicePreviewScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *body = nullptr;
    if (!_response.data) {
        body = emptyState();
    } else {
        // The desktop layout needs a desktop-wide window and a body wider than 900 pixels.
        body = new ResponsiveSwitch(
            [this] {
                return new ResponsiveSwitch(
                    [this] { return desktopLayout(); }, [this] { return mobileLayout(); },
                    {.width = ResponsiveSwitch::Width::own, .minWidth = kDesktopBodyMinWidth});
            },
            [this] { return mobileLayout(); });
    }
    auto *bar = new UserAppBarWithDrawer(reach, {.title = QStringLiteral("View Invoice")});
    outer->addWidget(
        new AppScaffold(body, AppScaffold::Options{.appBar = bar, .backgroundColour = AppTheme::white}));
}

std::function<void()> UserInvoicePreviewScreen::runs(Action action)
{
    QPointer<UserInvoicePreviewController> controller = &_controller;
    return [controller, action] {
        if (controller)
            GuardedZone::spawn(((*controller).*action)());
    };
}

QWidget *UserInvoicePreviewScreen::emptyState()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->addStretch();
    column->addWidget(new InvoiceEmptyState, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

QWidget *UserInvoicePreviewScreen::receiptCard(int width)
{
    // Centred by stretches, not by an alignment, so the card's height follows its wrapped lines.
    auto *row = new QWidget;
    auto *centre = new QHBoxLayout(row);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *card = new ReceiptCardContainer(new InvoicePreviewWidget(*_response.data, _controller.gstNumber()));
    card->setObjectName(QStringLiteral("invoiceReceiptCard"));
    card->setFixedWidth(width);
    centre->addStretch();
    centre->addWidget(card);
    centre->addStretch();
    return row;
}

QWidget *UserInvoicePreviewScreen::desktopLayout()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("invoiceDesktopLayout"));
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *actions = new QWidget;
    actions->setObjectName(QStringLiteral("invoiceActionPanel"));
    actions->setFixedWidth(200);
    auto *column = new QVBoxLayout(actions);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    column->setSpacing(Spacing::s3);
    column->addWidget(
        invoiceTextLabel(QStringLiteral("Actions"), AppTheme::textTitle, QFont::Bold, AppTheme::black));
    column->addWidget(named(
        new InvoiceVerticalActionButton(previewIcon(AppIcon::print), trKey(QStringLiteral("printInvoice")),
                                        AppTheme::primary, runs(&UserInvoicePreviewController::onPrint)),
        QStringLiteral("invoiceActionPrint")));
    column->addWidget(
        named(new InvoiceVerticalActionButton(previewIcon(AppIcon::share), trKey(QStringLiteral("share")),
                                              AppTheme::green, runs(&UserInvoicePreviewController::onShare)),
              QStringLiteral("invoiceActionShare")));
    column->addWidget(named(new InvoiceVerticalActionButton(downloadIcon(), trKey(QStringLiteral("download")),
                                                            AppTheme::blue600,
                                                            runs(&UserInvoicePreviewController::onDownload)),
                            QStringLiteral("invoiceActionDownload")));
    column->addStretch();
    row->addWidget(actions, 0, Qt::AlignTop);

    auto *content = new QWidget;
    auto *receipt = new QVBoxLayout(content);
    receipt->setContentsMargins(Spacing::s6, Spacing::s4, Spacing::s6, Spacing::s4);
    receipt->addWidget(receiptCard(kDesktopCardMaxWidth));
    receipt->addStretch();
    row->addWidget(plainScrollArea(content), 1);
    return page;
}

QWidget *UserInvoicePreviewScreen::mobileLayout()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("invoiceMobileLayout"));
    auto *column = new QVBoxLayout(content);
    const int side = Helpers::isDesktop() ? 16 : 12;
    column->setContentsMargins(side, Spacing::s2, side, Spacing::s2);
    column->setSpacing(0);

    auto *actions = new QWidget;
    actions->setObjectName(QStringLiteral("invoiceCompactActions"));
    auto *buttons = new QHBoxLayout(actions);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(
        named(new InvoiceCompactActionButton(previewIcon(AppIcon::print), trKey(QStringLiteral("print")),
                                             runs(&UserInvoicePreviewController::onPrint)),
              QStringLiteral("invoiceActionPrint")));
    buttons->addStretch();
    if (Helpers::isDesktop())
        buttons->addWidget(
            named(new InvoiceCompactActionButton(downloadIcon(), trKey(QStringLiteral("download")),
                                                 runs(&UserInvoicePreviewController::onDownload)),
                  QStringLiteral("invoiceActionDownload")));
    else
        buttons->addWidget(
            named(new InvoiceCompactActionButton(previewIcon(AppIcon::share), trKey(QStringLiteral("share")),
                                                 runs(&UserInvoicePreviewController::onShare)),
                  QStringLiteral("invoiceActionShare")));
    buttons->addStretch();
    column->addWidget(actions);
    column->addSpacing(Spacing::s3);
    column->addWidget(receiptCard(kMobileCardMaxWidth));
    column->addSpacing(Spacing::s4);
    column->addStretch();
    return plainScrollArea(content);
}
