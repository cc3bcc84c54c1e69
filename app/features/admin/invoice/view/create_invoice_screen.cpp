/*
 * Puts the create-invoice screen together from its header, items and charges cards, in a wide and
 * a narrow arrangement. A ResponsiveSwitch is given one builder for each, and both run
 * buildLayout(), which wraps the cards in a scroll area and a scaffold. The arrangements share no
 * widgets, only the controller's form and commands, so whatever has to survive a change of layout
 * must be held by the form. The wide page carries the actions in its page header, the narrow one
 * in the app bar; the charges card offers them in both.
 */
#include "features/admin/invoice/view/create_invoice_screen.h"

#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/invoice/view/create_invoice_buttons.h"
#include "features/admin/invoice/view/create_invoice_charges.h"
#include "features/admin/invoice/view/create_invoice_header.h"
#include "features/admin/invoice/view/create_invoice_items.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/common_page_header.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/kit/responsive_switch.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kContentMaxWidth = 1100;
const QString title = QStringLiteral("Tax Invoice");

// The button shows an icon without text, so the tooltip doubles as the name for screen readers.
QToolButton *roundIconButton(AppIcon icon, Style::Tone tone, const QString &tooltip,
                             const QString &objectName)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setIcon(AppIcons::icon(icon, Qt::white));
    button->setIconSize({20, 20});
    button->setFixedSize(38, 38);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::disc);
    StyleRole::setTone(button, tone);
    return button;
}

} // namespace

// The builders capture this and read _form and _commands, so both must be set by the time the
// switch first calls one. The form belongs to the controller, which has to outlive the screen.
CreateInvoiceScreen::CreateInvoiceScreen(AdminInvoiceController &controller, QWidget *parent)
    : QWidget(parent), _form(controller.form()), _commands(controller.commands()),
      _layouts(
          new ResponsiveSwitch([this] { return buildLayout(true); }, [this] { return buildLayout(false); }))
{
    setObjectName(QStringLiteral("createInvoiceScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_layouts);
}

bool CreateInvoiceScreen::isDesktopLayout() const
{
    return _layouts->showsDesktop();
}

QWidget *CreateInvoiceScreen::buildLayout(bool desktop)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The wide layout's headers are part of the scrolled page and move with the content. The
    // narrow layout hands its app bar to the scaffold instead.
    if (desktop) {
        column->addWidget(new AdminHeaderWidget(page));
        column->addWidget(
            new CommonPageHeader({.title = title,
                                  .actions = {new CreateAndShareInvoiceButton(false, _form, _commands),
                                              new CreateInvoiceButton(false, _form, _commands)}},
                                 page));
    }
    column->addWidget(buildContent(desktop));
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the page follow the width of the viewport; otherwise it would keep its own preferred
    // size and the centring in buildContent() would have no spare room to share out.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return new AppScaffold(
        scroll, desktop ? AppScaffold::Options{.backgroundColour = AppTheme::white, .isShowAppBar = false}
                        : AppScaffold::Options{.appBar = buildAppBar()});
}

QWidget *CreateInvoiceScreen::buildAppBar()
{
    auto *share = roundIconButton(AppIcon::chat, InvoiceFormColours::whatsAppTone, QStringLiteral("WhatsApp"),
                                  QStringLiteral("appBarWhatsApp"));
    auto *createOrView =
        roundIconButton(AppIcon::receipt, Style::Tone::primary, QStringLiteral("Create Invoice"),
                        QStringLiteral("appBarCreateInvoice"));
    // Sets everything that depends on the created flag in one place. It is run once by hand for
    // the state at build time and then at every change. The button is also the receiver of the
    // connection, so the captured pointer is not used after the button is gone.
    const auto follow = [form = &_form, createOrView] {
        const bool created = form->isInvoiceCreated();
        const QString tip = created ? QStringLiteral("View Invoice") : QStringLiteral("Create Invoice");
        createOrView->setIcon(AppIcons::icon(created ? AppIcon::checkCircle : AppIcon::receipt, Qt::white));
        createOrView->setToolTip(tip);
        createOrView->setAccessibleName(tip);
        StyleRole::setTone(createOrView, created ? InvoiceFormColours::createdTone : Style::Tone::primary);
    };
    follow();
    connect(&_form, &InvoiceFormState::isInvoiceCreatedChanged, createOrView, follow);
    connect(share, &QToolButton::clicked, this, [this] { _commands.createAndShareInvoice(); });
    // Asks the form at the time of the click, so the command does not depend on which icon was
    // drawn last.
    connect(createOrView, &QToolButton::clicked, this, [this] {
        if (_form.isInvoiceCreated())
            _commands.viewExistingInvoice();
        else
            _commands.createInvoice();
    });
    return new SubScreenAppBar(
        {.title = title, .actions = {share, createOrView}, .backgroundColour = AppTheme::appBarBackground});
}

// Creates new cards at each call and arranges them in two columns, split 3:2, or in one. All of
// them work on the same form, which is how an edit in the items card reaches the charges.
QWidget *CreateInvoiceScreen::buildContent(bool desktop)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("createInvoiceContent"));
    content->setMaximumWidth(kContentMaxWidth);
    auto *header = new CreateInvoiceHeader(_form);
    auto *items = new CreateInvoiceItems(_form);
    auto *charges = new CreateInvoiceCharges(_form, _commands);
    if (desktop) {
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
        row->setSpacing(Spacing::s5);
        auto *left = new QVBoxLayout;
        left->setSpacing(Spacing::s4);
        left->addWidget(header);
        left->addWidget(items);
        // Takes up the spare height below the cards, so that the shorter column stays at the top
        // and is not stretched to match the other.
        left->addStretch(1);
        // The cards were added to a layout that had no parent yet; joining the row is what makes
        // them children of content.
        row->addLayout(left, 3);
        auto *right = new QVBoxLayout;
        right->addWidget(charges);
        right->addStretch(1);
        row->addLayout(right, 2);
    } else {
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
        column->setSpacing(Spacing::s4);
        column->addWidget(header);
        column->addWidget(items);
        column->addWidget(charges);
    }
    // While the invoice is being created the form takes no input.
    connect(&_form, &InvoiceFormState::isCreatingInvoiceChanged, content,
            [form = &_form, content] { content->setEnabled(!form->isCreatingInvoice()); });

    auto *centred = new QWidget;
    auto *row = new QHBoxLayout(centred);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    // The large stretch gives the content nearly all the width until its maximum stops it, and the
    // two outer stretches share the rest equally. At 900 pixels it fills almost the whole row; at
    // 1500 it stops at 1100 and leaves 200 on each side.
    row->addWidget(content, 1000);
    row->addStretch(1);
    return centred;
}
