/*
 * Builds the scrollable page that a form stands on: a card whose column takes rows from top to
 * bottom. fill() creates the card inside a page's layout and adds the title and subtitle; the form
 * then appends its fields, submit button and links in the order in which they are to appear. The
 * add methods parent the new widget to the card and return it, so that the form can connect its
 * signals. The compact flag is read during construction and for the heading, so a later change of
 * window size does not alter a card already built.
 */
#include "features/admin/auth/widgets/auth_form_card.h"

#include "features/admin/auth/widgets/animated_gear_avatar.h"
#include "features/admin/auth/widgets/auth_buttons.h"
#include "features/admin/auth/widgets/auth_style.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

AuthFormCard::AuthFormCard(bool compact, QWidget *parent) : QWidget(parent), _compact(compact)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("authFormScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    StyleRole::set(scroll, Style::Role::bare);
    outer->addWidget(scroll);

    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it. As the area is resizable, the holder grows to the viewport and the stretches around
    // the card have space to share.
    auto *holder = new QWidget;
    auto *centre = new QVBoxLayout(holder);
    const int margin = compact ? Spacing::s4 : Spacing::s8;
    centre->setContentsMargins(margin, margin, margin, margin);
    centre->addStretch(1);
    _card = new QFrame(holder);
    _card->setObjectName(QStringLiteral("authFormCard"));
    _card->setMaximumWidth(AuthStyle::cardMaxWidth);
    StyleRole::set(_card, Style::Role::card);
    StyleRole::setState(_card, Style::State::plain);
    // Centred between stretches rather than by alignment: the column then asks the card's height for the
    // width the card gets, so the wrapped subtitle does not squeeze the fields below it. The card's far
    // larger stretch gives it the width first, up to its maximum; the two stretches share what is left.
    constexpr int cardFirst = 1000;
    // In a row 1000 pixels wide the card stops at its maximum of 440 and the two stretches take
    // about 280 each; in a row 400 wide the card gets practically all of it.
    auto *middle = new QHBoxLayout;
    middle->addStretch(1);
    middle->addWidget(_card, cardFirst);
    middle->addStretch(1);
    centre->addLayout(middle);
    centre->addStretch(1);
    scroll->setWidget(holder);

    _column = new QVBoxLayout(_card);
    const int padding = compact ? Spacing::s4 : Spacing::s6;
    _column->setContentsMargins(padding, padding, padding, padding);
    _column->setSpacing(compact ? Spacing::s3 : Spacing::s4);
    auto *avatar =
        new AnimatedGearAvatar(compact ? AuthStyle::compactAvatarSize : AuthStyle::avatarSize, _card);
    _column->addWidget(avatar, 0, Qt::AlignHCenter);
}

// The page must not have a layout yet, since this installs one on it. The page owns the returned
// form through the parent link.
AuthFormCard *AuthFormCard::fill(QWidget *page, bool compact, const QString &title, const QString &subtitle)
{
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *form = new AuthFormCard(compact, page);
    outer->addWidget(form);
    form->addHeading(title, subtitle);
    return form;
}

// Called by fill() alone: a card built directly through the constructor has no heading, and its
// subtitle() stays null.
void AuthFormCard::addHeading(const QString &title, const QString &subtitle)
{
    auto *heading = new QLabel(title, _card);
    heading->setObjectName(QStringLiteral("formTitle"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(AppTheme::font(_compact ? 24 : 28, QFont::Bold));
    _column->addWidget(heading);
    _subtitle = new QLabel(subtitle, _card);
    _subtitle->setObjectName(QStringLiteral("formSubtitle"));
    _subtitle->setAlignment(Qt::AlignCenter);
    _subtitle->setWordWrap(true);
    StyleRole::set(_subtitle, Style::Role::caption);
    _column->addWidget(_subtitle);
}

AuthTextField *AuthFormCard::addField(const AuthTextField::Options &options)
{
    auto *field = new AuthTextField(options, _card);
    _column->addWidget(field);
    return field;
}

QPushButton *AuthFormCard::addSubmit(const QString &text, const QString &objectName)
{
    QPushButton *button = AuthButtons::submit(text, objectName, _card);
    _column->addWidget(button);
    return button;
}

QPushButton *AuthFormCard::addLink(const QString &text, const QString &objectName)
{
    QPushButton *link = AuthButtons::link(text, objectName, _card);
    _column->addWidget(link, 0, Qt::AlignHCenter);
    return link;
}

// The circles' centres follow the widget's size while their radii are fixed: at 1000 by 800 they
// lie at (100, 80) and (920, 704). An alpha of 14 out of 255 leaves them about 5 % opaque.
void AuthFormCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), AppTheme::pageTint);
    p.setPen(Qt::NoPen);
    QColor teal = AppTheme::primary;
    teal.setAlpha(14);
    p.setBrush(teal);
    p.drawEllipse(QPointF(width() * 0.1, height() * 0.1), 140, 140);
    QColor orange = AppTheme::brandOrange;
    orange.setAlpha(14);
    p.setBrush(orange);
    p.drawEllipse(QPointF(width() * 0.92, height() * 0.88), 170, 170);
}
