#pragma once
// The two actions of the create-invoice screen. "Create Invoice" becomes "View Invoice" once the order has
// an invoice; "Send via WhatsApp" becomes "Share via WhatsApp". Compact: a coloured tile with the icon above
// the label (the charges card); otherwise the common action button (the page header). While an invoice is
// being created a tap does nothing.

#include "features/admin/invoice/controller/invoice_form_commands.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/style_vocabulary.h"

#include <QColor>
#include <QWidget>
#include <functional>

class InvoiceFormState;
class RebuildingHost;

class InvoiceFormActionButton : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QString text;
        AppIcon icon;
        QColor colour;
        QString objectName;
        // The style sheet tone of `colour`.
        Style::Tone tone;
    };

protected:
    // `onTap` runs one of the commands; it is told whether the invoice is created.
    using OnTap = std::function<void(const InvoiceFormCommands &commands, bool created)>;
    InvoiceFormActionButton(bool compact, std::function<Look(bool created)> look, OnTap onTap,
                            InvoiceFormState &form, InvoiceFormCommands commands, QWidget *parent);

private:
    QWidget *build();
    void tap();

    InvoiceFormState &_form;
    InvoiceFormCommands _commands;
    bool _compact;
    std::function<Look(bool created)> _look;
    OnTap _onTap;
    RebuildingHost *_host;
};

class CreateInvoiceButton : public InvoiceFormActionButton
{
    Q_OBJECT
public:
    CreateInvoiceButton(bool compact, InvoiceFormState &form, InvoiceFormCommands commands,
                        QWidget *parent = nullptr);
};

class CreateAndShareInvoiceButton : public InvoiceFormActionButton
{
    Q_OBJECT
public:
    CreateAndShareInvoiceButton(bool compact, InvoiceFormState &form, InvoiceFormCommands commands,
                                QWidget *parent = nullptr);
};

namespace InvoiceFormColours
{
inline constexpr QColor created = AppTheme::successGreen;
inline constexpr QColor whatsApp = AppTheme::whatsAppGreen;
// The style sheet tones of the same colours.
inline constexpr Style::Tone createdTone = Style::Tone::successBright;
inline constexpr Style::Tone whatsAppTone = Style::Tone::whatsAppBright;
} // namespace InvoiceFormColours
