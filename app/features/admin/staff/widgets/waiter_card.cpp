/*
 * Turns one account into a finished card. The constructor reads everything from the model once and
 * nothing is updated afterwards, so a changed account needs a new card. Small helpers build the
 * permission chips, the phone line and the icon buttons, and the constructor places them in a row
 * whose middle column takes the spare width. Clicks are passed straight to the two callbacks, so
 * the card itself needs no controller.
 */
#include "features/admin/staff/widgets/waiter_card.h"

#include "features/admin/staff/controller/staff_permission_rows.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// A tick and the badge's text in the permission's tone, on a tint of it.
QWidget *badgeChip(const StaffPermissionRow &row, QWidget *parent)
{
    auto *chip = new QWidget(parent);
    // Has the style paint this plain widget's background, which is where the tint comes from.
    chip->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(chip, Style::Role::tint);
    StyleRole::setTone(chip, row.badgeTone);
    auto *line = new QHBoxLayout(chip);
    line->setContentsMargins(Spacing::s1, Spacing::hair, Spacing::s2, Spacing::hair);
    line->setSpacing(Spacing::hair);
    line->addWidget(new IconView(AppIcon::check, StyleRole::toneColour(row.badgeTone), 14, chip));
    auto *text = new QLabel(row.badge, chip);
    text->setObjectName(QStringLiteral("badge_") + row.key);
    // A copy of the current font is changed in weight only, so family and size stay as they were.
    QFont weight = text->font();
    weight.setWeight(QFont::DemiBold);
    text->setFont(weight);
    StyleRole::setTone(text, row.badgeTone);
    line->addWidget(text);
    return chip;
}

// The mobile number after a phone icon, both in the caption's grey.
QWidget *mobileLine(const QString &mobile, QWidget *parent)
{
    auto *line = new QWidget(parent);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    row->addWidget(new IconView(AppIcon::phone, AppTheme::greyText, 14, line));
    auto *text = new QLabel(mobile, line);
    text->setObjectName(QStringLiteral("waiterMobile"));
    StyleRole::set(text, Style::Role::caption);
    row->addWidget(text, 1);
    return line;
}

// The button shows only a glyph, so the tooltip text also serves as its accessible name. The
// minimum of 38 by 38 keeps the click area larger than the glyph.
QToolButton *cardButton(const QString &name, AppIcon glyph, const QString &tooltip, Style::Tone tone,
                        QWidget *parent)
{
    // Drawn in the tone's colour the style sheet gives the button.
    auto *button = new GlyphButton(glyph, AppTheme::textHeading, parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumSize(38, 38);
    StyleRole::set(button, Style::Role::icon);
    StyleRole::setTone(button, tone);
    return button;
}

} // namespace

// Both callbacks must be set: they are called without a check, and calling an empty std::function
// throws std::bad_function_call. `waiter` is only read during construction.
WaiterCard::WaiterCard(const WaiterModel &waiter, std::function<void()> onEdit,
                       std::function<void()> onDelete, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("waiterCard"));
    // Lets code that holds only the widget tell which account the card stands for.
    setProperty("waiterId", waiter.id);
    StyleRole::set(this, Style::Role::card);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s2, Spacing::s3);
    row->setSpacing(Spacing::s3);

    auto *avatar = new QLabel(this);
    avatar->setPixmap(AppIcons::pixmap(AppIcon::person, AppTheme::primary, 32));
    row->addWidget(avatar, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(Spacing::s1);
    auto *nameRow = new QHBoxLayout;
    auto *name = new QLabel(this);
    name->setObjectName(QStringLiteral("waiterName"));
    // The font has to be set before the next line, because the elision measures with the label's
    // current font metrics.
    name->setFont(AppTheme::font(AppTheme::textTitle, QFont::DemiBold));
    // A name wider than 260 pixels is cut with an ellipsis to fit them, while a 200 pixel name
    // stays whole. The text is cut once, here, and does not grow back on a wider card; the tooltip
    // keeps the full name.
    name->setText(name->fontMetrics().elidedText(waiter.displayName(), Qt::ElideRight, 260));
    name->setToolTip(waiter.displayName());
    auto *tag = new QLabel(QStringLiteral("WAITER / STAFF"), this);
    tag->setObjectName(QStringLiteral("waiterTag"));
    tag->setFont(AppTheme::font(AppTheme::textCaption, QFont::DemiBold));
    StyleRole::setTone(tag, Style::Tone::coolGrey);
    nameRow->addWidget(name);
    nameRow->addWidget(tag);
    // Takes the rest of the line so that the tag stays directly beside the name.
    nameRow->addStretch(1);
    column->addLayout(nameRow);

    column->addWidget(mobileLine(waiter.mobile, this));

    auto *badges = new QHBoxLayout;
    badges->setSpacing(Spacing::s1);
    // One chip for each granted permission that has a badge. With none, the row holds only the
    // stretch and the card still builds.
    for (const StaffPermissionRow *granted : grantedBadges(waiter.permissions))
        badges->addWidget(badgeChip(*granted, this));
    badges->addStretch(1);
    column->addLayout(badges);
    row->addLayout(column, 1);

    auto *edit = cardButton(QStringLiteral("waiterEdit"), AppIcon::edit,
                            QStringLiteral("Edit Staff & Permissions"), Style::Tone::primary, this);
    auto *remove = cardButton(QStringLiteral("waiterDelete"), AppIcon::deleteBin,
                              QStringLiteral("Delete Staff Account"), Style::Tone::danger, this);
    // Using the card as context ends the connection together with it. The callbacks are moved into
    // the lambdas, so the parameters must not be used after these two lines.
    connect(edit, &QToolButton::clicked, this, [onEdit = std::move(onEdit)] { onEdit(); });
    connect(remove, &QToolButton::clicked, this, [onDelete = std::move(onDelete)] { onDelete(); });
    row->addWidget(edit, 0, Qt::AlignTop);
    row->addWidget(remove, 0, Qt::AlignTop);
}
