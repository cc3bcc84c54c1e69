/*
 * Builds the form that asks for a guest's WhatsApp number and the tinted logo it shows in its
 * title and on its button. The constructor lays out the title, the prompt, the phone field and the
 * two buttons; Return in the field and the filled button both lead to submit. That reduces the
 * text to its digits and emits submitted, or shows a snackbar when there are too few. The form
 * never closes itself: whoever shows it has to act on submitted and cancelled.
 */
#include "gui/helpers/whatsapp_number_dialog.h"

#include "gui/helpers/helpers.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/svg_renderer.h"
#include "platform/translator.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr int kPhoneIconSize = 18;

const QString kWhatsAppIcon = QStringLiteral(":/assets/svg/whatsapp.svg");

} // namespace

// Uses the SVG only as a stencil: it is drawn onto a clear pixmap, then every pixel it covered is
// replaced by `colour`, so the asset's own colours do not matter. The result is `size` by `size`
// pixels.
QPixmap whatsAppLogo(const QColor &colour, int size)
{
    if (!QFile::exists(kWhatsAppIcon))
        return {};
    const auto renderer = SvgRenderer::fromFile(kWhatsAppIcon);
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents; the tinting below relies on alpha being zero wherever
    // the logo is not drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer->render(&painter, QRectF(pixmap.rect()));
    // SourceIn keeps the alpha already painted and takes the colour from the fill, so smooth edges
    // survive; with the default mode the fill would give a solid square.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    return pixmap;
}

WhatsAppNumberDialog::WhatsAppNumberDialog(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("whatsappNumberDialog"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::modal);
    setFixedWidth(420);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s5);
    layout->setSpacing(Spacing::s3);

    auto *titleRow = new QHBoxLayout;
    // Without the asset the title simply stands alone, with no empty label beside it.
    if (const QPixmap icon = whatsAppLogo(AppTheme::whatsAppGreen, 28); !icon.isNull()) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setPixmap(icon);
        titleRow->addWidget(iconLabel);
    }
    auto *title = new QLabel(trKey(QStringLiteral("Send WhatsApp Digital Bill")), this);
    title->setObjectName(QStringLiteral("whatsappDialogTitle"));
    title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);

    auto *prompt = new QLabel(
        trKey(QStringLiteral("Enter customer's 10-digit WhatsApp phone number to send the digital receipt:")),
        this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    auto *fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(Spacing::s1);
    auto *phoneIcon = new IconView(AppIcon::phone, AppTheme::greyText, kPhoneIconSize, this);
    phoneIcon->setObjectName(QStringLiteral("whatsappPhoneIcon"));
    fieldRow->addWidget(phoneIcon);
    // The prefix is only a label: it is not part of the field's text, so the submitted digits do
    // not include it unless the user types it too.
    fieldRow->addWidget(new QLabel(QStringLiteral("+91 "), this));
    _phone = new QLineEdit(this);
    _phone->setObjectName(QStringLiteral("whatsappPhoneField"));
    StyleRole::set(_phone, Style::Role::field);
    _phone->setAccessibleName(trKey(QStringLiteral("whatsAppNumber")));
    _phone->setPlaceholderText(QStringLiteral("9876543210"));
    // Only a hint for on-screen keyboards; a hardware keyboard or a paste can still enter other
    // characters, which submit drops.
    _phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    connect(_phone, &QLineEdit::returnPressed, this, &WhatsAppNumberDialog::submit);
    fieldRow->addWidget(_phone, 1);
    layout->addLayout(fieldRow);

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(trKey(QStringLiteral("cancel")), this);
    cancel->setObjectName(QStringLiteral("whatsappCancelButton"));
    StyleRole::set(cancel, Style::Role::outline);
    connect(cancel, &QPushButton::clicked, this, &WhatsAppNumberDialog::cancelled);
    auto *open = new QPushButton(trKey(QStringLiteral("Open WhatsApp 💬")), this);
    open->setObjectName(QStringLiteral("whatsappOpenButton"));
    StyleRole::set(open, Style::Role::solid);
    StyleRole::setTone(open, Style::Tone::whatsAppBright);
    if (const QPixmap icon = whatsAppLogo(Qt::white, 18); !icon.isNull())
        open->setIcon(icon);
    connect(open, &QPushButton::clicked, this, &WhatsAppNumberDialog::submit);
    // Both buttons stand as tall as the filled one.
    cancel->setMinimumHeight(open->sizeHint().height());
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(open);
    layout->addLayout(buttons);
}

void WhatsAppNumberDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Deferred to the next turn of the event loop, so the focus is set after the current show
    // handling has finished. With the field as context object, the call is dropped if the field is
    // destroyed first.
    QTimer::singleShot(0, _phone, [phone = _phone] { phone->setFocus(); });
}

void WhatsAppNumberDialog::submit()
{
    // Keeps ASCII digits only, so spaces, dashes and a plus sign may be typed: "98765 43210" gives
    // 9876543210, and "+91 98765-43210" gives the 12 digits 919876543210.
    QString digits;
    for (QChar c : _phone->text().trimmed())
        if (c >= u'0' && c <= u'9')
            digits += c;
    // There is a lower limit but no upper one. On failure nothing is emitted and the typed text
    // stays for correction.
    if (digits.size() < 10) {
        Helpers::showSnackBar(trKey(QStringLiteral("Please enter a valid 10-digit phone number")));
        return;
    }
    Q_EMIT submitted(digits);
}
