/*
 * Draws the two invoice actions from one base class, which is given a function for its look and
 * another for its command. The form's created flag feeds both: build() turns it into a Look and
 * draws a tile or the common button, and tap() passes it on with the commands. When the flag
 * changes the host rebuilds, so label, icon, colour and object name change together.
 */
#include "features/admin/invoice/view/create_invoice_buttons.h"

#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/invoice/view/invoice_view_parts.h"
#include "gui/kit/action_button_widget.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QGraphicsDropShadowEffect>
#include <QToolButton>
#include <QVBoxLayout>

// The initialiser list stores the look and the compact flag before the host is made, because the
// host's builder calls build(), which reads both. The form is held by reference and must outlive
// the button.
InvoiceFormActionButton::InvoiceFormActionButton(bool compact, std::function<Look(bool created)> look,
                                                 OnTap onTap, InvoiceFormState &form,
                                                 InvoiceFormCommands commands, QWidget *parent)
    : QWidget(parent), _form(form), _commands(std::move(commands)), _compact(compact), _look(std::move(look)),
      _onTap(std::move(onTap))
{
    _host = new RebuildingHost([this] { return build(); }, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_host);
    connect(&_form, &InvoiceFormState::isInvoiceCreatedChanged, _host, &RebuildingHost::rebuild);
}

// Reads the created flag at the moment of the tap, not as it was when the button was drawn.
void InvoiceFormActionButton::tap()
{
    if (_form.isCreatingInvoice())
        return;
    _onTap(_commands, _form.isInvoiceCreated());
}

// Makes a new widget without a parent at each call and leaves it to the host. Both variants end in
// tap(), so its check for a running creation covers them alike.
QWidget *InvoiceFormActionButton::build()
{
    const Look look = _look(_form.isInvoiceCreated());
    if (!_compact) {
        auto *button = new ActionButtonWidget({.onTap = [this] { tap(); },
                                               .text = look.text,
                                               .icon = look.icon,
                                               .showIcon = true,
                                               .colour = look.colour});
        button->setObjectName(look.objectName);
        button->setAccessibleName(look.text);
        return button;
    }
    auto *tile = new QToolButton;
    tile->setObjectName(look.objectName);
    tile->setAccessibleName(look.text);
    tile->setText(look.text);
    tile->setIcon(AppIcons::icon(look.icon, Qt::white));
    tile->setIconSize({22, 22});
    tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tile->setMinimumHeight(64);
    tile->setCursor(Qt::PointingHandCursor);
    StyleRole::set(tile, Style::Role::solid);
    StyleRole::setTone(tile, look.tone);
    // The glow is the tile's own colour at 35 percent opacity, so it follows the look when the
    // tile is rebuilt.
    auto *shadow = new QGraphicsDropShadowEffect(tile);
    QColor glow = look.colour;
    glow.setAlphaF(0.35);
    shadow->setColor(glow);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 3);
    tile->setGraphicsEffect(shadow);
    connect(tile, &QToolButton::clicked, this, [this] { tap(); });
    return tile;
}

// The object name changes with the state: a lookup by name finds createInvoiceButton before the
// invoice exists and viewInvoiceButton afterwards.
CreateInvoiceButton::CreateInvoiceButton(bool compact, InvoiceFormState &form, InvoiceFormCommands commands,
                                         QWidget *parent)
    : InvoiceFormActionButton(
          compact,
          [](bool created) {
              if (created)
                  return Look{trKey(QStringLiteral("viewInvoice")), AppIcon::checkCircle,
                              InvoiceFormColours::created, QStringLiteral("viewInvoiceButton"),
                              InvoiceFormColours::createdTone};
              return Look{trKey(QStringLiteral("createInvoice")), AppIcon::receipt, AppTheme::primary,
                          QStringLiteral("createInvoiceButton"), Style::Tone::primary};
          },
          [](const InvoiceFormCommands &commands, bool created) {
              if (created)
                  commands.viewExistingInvoice();
              else
                  commands.createInvoice();
          },
          form, std::move(commands), parent)
{
}

// Only the label depends on the flag. createAndShareInvoice() is also what runs when an invoice
// already exists, and the object name stays the same.
CreateAndShareInvoiceButton::CreateAndShareInvoiceButton(bool compact, InvoiceFormState &form,
                                                         InvoiceFormCommands commands, QWidget *parent)
    : InvoiceFormActionButton(
          compact,
          [](bool created) {
              return Look{created ? QStringLiteral("Share via WhatsApp")
                                  : QStringLiteral("Send via WhatsApp"),
                          AppIcon::chat, InvoiceFormColours::whatsApp, QStringLiteral("shareInvoiceButton"),
                          InvoiceFormColours::whatsAppTone};
          },
          [](const InvoiceFormCommands &commands, bool) { commands.createAndShareInvoice(); }, form,
          std::move(commands), parent)
{
}
