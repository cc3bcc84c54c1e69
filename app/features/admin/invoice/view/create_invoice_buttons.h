#pragma once
// The two actions of the create-invoice screen. "Create Invoice" becomes "View Invoice" once the order has
// an invoice; "Send via WhatsApp" becomes "Share via WhatsApp". Compact: a coloured tile with the icon above
// the label (the charges card); otherwise the common action button (the page header). While an invoice is
// being created a tap does nothing.

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/style_vocabulary.h"

#include <QColor>
#include <QWidget>
#include <functional>

class AdminInvoiceController;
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
    InvoiceFormActionButton(bool compact, std::function<Look(bool created)> look,
                            std::function<void(AdminInvoiceController &)> onTap, QWidget *parent);

private:
    QWidget *build();
    void tap();

    AdminInvoiceController *_controller;
    bool _compact;
    std::function<Look(bool created)> _look;
    std::function<void(AdminInvoiceController &)> _onTap;
    RebuildingHost *_host;
};

class CreateInvoiceButton : public InvoiceFormActionButton
{
    Q_OBJECT
public:
    explicit CreateInvoiceButton(bool compact, QWidget *parent = nullptr);
};

class CreateAndShareInvoiceButton : public InvoiceFormActionButton
{
    Q_OBJECT
public:
    explicit CreateAndShareInvoiceButton(bool compact, QWidget *parent = nullptr);
};

namespace InvoiceFormColours
{
inline const QColor created = AppTheme::successGreen;
inline const QColor whatsApp = AppTheme::whatsAppGreen;
// The style sheet tones of the same colours.
inline constexpr Style::Tone createdTone = Style::Tone::successBright;
inline constexpr Style::Tone whatsAppTone = Style::Tone::whatsAppBright;
} // namespace InvoiceFormColours
