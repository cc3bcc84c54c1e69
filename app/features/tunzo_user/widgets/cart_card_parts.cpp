#include "features/tunzo_user/widgets/cart_card_parts.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/line_limited_label.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{

constexpr int emptyCartPicture = 100;
constexpr int instructionLines = 5;
constexpr int notePreviewLines = 3;

// A button as tall as the heading and the note it holds.
class CartNoteBox : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }
};

void flipCartChanged(GuestCart *cart)
{
    if (cart)
        cart->cartChanged = !cart->cartChanged.value();
}

QPushButton *textButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::text);
    return button;
}

} // namespace

CartAddMoreRow::CartAddMoreRow(QWidget *parent) : QPushButton(QStringLiteral("Add More Items"), parent)
{
    setObjectName(QStringLiteral("cartAddMoreItems"));
    setAccessibleName(text());
    setIcon(AppIcons::icon(AppIcon::add, AppTheme::primary));
    setCursor(Qt::PointingHandCursor);
    StyleRole::set(this, Style::Role::text);
    connect(this, &QPushButton::clicked, this, [] { Navigator::instance().back(); });
}

CartEmptyWidget::CartEmptyWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cartEmpty"));
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(new IconView(AppIcon::cart, AppTheme::grey, emptyCartPicture, this), 0,
                      Qt::AlignHCenter);
    column->addWidget(guestLabel(QStringLiteral("Your Basket Empty"), AppTheme::nearBlack,
                                 AppTheme::font(AppTheme::textTitle, QFont::Bold), this,
                                 QStringLiteral("cartEmptyTitle")),
                      0, Qt::AlignHCenter);
    auto *addSome = textButton(QStringLiteral("Add Some Items"), QStringLiteral("cartAddSomeItems"), this);
    connect(addSome, &QPushButton::clicked, this, [] { Navigator::instance().back(); });
    column->addWidget(addSome, 0, Qt::AlignHCenter);
}

CartInstructionsButton::CartInstructionsButton(GuestCart *cart, QWidget *parent)
    : QWidget(parent), _cart(cart), _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("cartInstructions"));
    _column->setContentsMargins(0, 0, 0, 0);
    if (_cart)
        _cartChangedNotifier = _cart->cartChanged.addNotifier([this] { rebuild(); });
    rebuild();
}

void CartInstructionsButton::rebuild()
{
    // The sheet's buttons flip `cartChanged`, and the tapped box may still be in its click.
    clearLayoutLater(_column);
    const QString note = _cart ? _cart->instructionsController.trimmed() : QString();
    if (note.isEmpty()) {
        QPushButton *add = DialogParts::outlinedButton(this, QStringLiteral("Add Note"), AppTheme::primary,
                                                       AppTheme::primary, QStringLiteral("cartAddNote"));
        add->setAccessibleName(add->text());
        add->setIcon(AppIcons::icon(AppIcon::noteAdd, AppTheme::primary));
        connect(add, &QPushButton::clicked, this, &CartInstructionsButton::showBottomSheet);
        _column->addWidget(add);
        return;
    }
    auto *box = new CartNoteBox(this);
    box->setObjectName(QStringLiteral("cartNoteBox"));
    box->setAccessibleName(QStringLiteral("Note For Restaurant"));
    box->setAccessibleDescription(note);
    box->setCursor(Qt::PointingHandCursor);
    StyleRole::set(box, Style::Role::option);
    auto *texts = new QVBoxLayout(box);
    auto *heading = guestLabel(QStringLiteral("Note For Restaurant"), AppTheme::primary,
                               AppTheme::font(AppTheme::textSmall, QFont::Bold), box);
    // At most three lines, the last one cut with an ellipsis.
    auto *text = new LineLimitedLabel(note, notePreviewLines, box);
    text->setObjectName(QStringLiteral("cartNoteText"));
    text->setFont(AppTheme::font(AppTheme::textBody));
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, AppTheme::nearBlack);
    text->setPalette(palette);
    for (QLabel *label : {heading, static_cast<QLabel *>(text)}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(label);
    }
    connect(box, &QPushButton::clicked, this, &CartInstructionsButton::showBottomSheet);
    _column->addWidget(box);
}

void CartInstructionsButton::showBottomSheet()
{
    QPointer<GuestCart> cart = _cart;
    if (!cart)
        return;
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("cartInstructionsSheet"));
    StyleRole::set(sheet, Style::Role::sheet);
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s3);
    column->addWidget(guestLabel(QStringLiteral("Add Instructions"), AppTheme::nearBlack,
                                 AppTheme::font(AppTheme::textHeading, QFont::Bold), sheet));
    auto *caption = guestLabel(trKey(QStringLiteral("instructions")), AppTheme::greyText,
                               AppTheme::font(AppTheme::textSmall, QFont::DemiBold), sheet);
    column->addWidget(caption);
    auto *edit = new QPlainTextEdit(cart->instructionsController.text(), sheet);
    edit->setObjectName(QStringLiteral("cartInstructionsEdit"));
    edit->setAccessibleName(caption->text());
    edit->setPlaceholderText(QStringLiteral("Write Instructions"));
    StyleRole::set(edit, Style::Role::field);
    edit->setFixedHeight(QFontMetrics(edit->font()).lineSpacing() * instructionLines + 16);
    caption->setBuddy(edit);
    connect(edit, &QPlainTextEdit::textChanged, sheet, [cart, edit] {
        if (cart)
            cart->instructionsController.setText(edit->toPlainText());
    });
    column->addWidget(edit);

    auto *buttons = new QHBoxLayout;
    QPushButton *clear =
        DialogParts::outlinedButton(sheet, trKey(QStringLiteral("clear")), AppTheme::primary,
                                    AppTheme::primary, QStringLiteral("cartInstructionsClear"));
    QPushButton *save = DialogParts::filledButton(sheet, trKey(QStringLiteral("save")), AppTheme::primary,
                                                  QStringLiteral("cartInstructionsSave"));
    for (QPushButton *button : {clear, save}) {
        button->setAccessibleName(button->text());
        buttons->addWidget(button, 1);
    }
    connect(clear, &QPushButton::clicked, sheet, [cart, sheet] {
        Navigator::instance().closeDialog(QVariant(), sheet);
        if (!cart)
            return;
        cart->instructionsController.clear();
        flipCartChanged(cart);
    });
    connect(save, &QPushButton::clicked, sheet, [cart, sheet] {
        Navigator::instance().closeDialog(QVariant(), sheet);
        flipCartChanged(cart);
    });
    column->addLayout(buttons);
    DialogHandle *handle = Navigator::instance().openBottomSheet(sheet);
    // However the sheet closes (Save, Clear, Esc, a tap beside it), the box shows the note as it now stands.
    connect(handle, &DialogHandle::closed, this, &CartInstructionsButton::rebuild);
}
