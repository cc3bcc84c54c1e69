/*
 * Builds one card of the mobile category grid from a copy of a category. The picture, name and
 * status come from CategoryVisuals, which the table uses too, and the two icon buttons pass the
 * stored copy back to CategoryVisuals to open the editor or ask about deletion. The card never
 * updates itself: changed data means a new card.
 */
#include "features/admin/categories/widgets/category_card_mobile.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/widgets/category_visuals.h"
#include "gui/kit/glyph_button.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kActionIconSize = 18;

// Makes an icon-only button. Having no caption, it carries the same translated word as accessible
// name, for screen readers, and as tooltip, for the mouse. It has no parent yet; the card's layout
// gives it one when the row is added.
QToolButton *iconButton(const QString &name, AppIcon icon, const QString &accessible, const QColor &colour)
{
    auto *button = new GlyphButton(icon, kActionIconSize);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::icon);
    button->setColour(colour);
    return button;
}

} // namespace

// The width is decided by the grid and the height is constant, so cards line up in rows whatever
// their content. The category is taken by value and moved into the member; the constructor body
// must therefore read _category, not the moved-from parameter.
CategoryCardMobile::CategoryCardMobile(CategoriesController *controller, Category category, int width,
                                       QWidget *parent)
    : HoverCard({.border = AppTheme::lightGrey,
                 .hoverBorder = AppTheme::primary,
                 .radius = 12,
                 .rise = kRise,
                 .durationMs = kHoverMs},
                {}, parent),
      _controller(controller), _category(std::move(category))
{
    setObjectName(QStringLiteral("categoryCard"));
    setFixedSize(width, kHeight);

    auto *column = new QVBoxLayout(this);
    // There are no side margins here, so the picture strip reaches both edges of the card; the
    // texts below get their side margins from a layout of their own.
    column->setContentsMargins(0, 0, 0, Spacing::s1);
    column->setSpacing(Spacing::hair);
    column->addWidget(CategoryVisuals::picture(_category, 70, this));
    auto *name = new QLabel(this);
    name->setObjectName(QStringLiteral("categoryName"));
    const QString text = CategoryVisuals::displayName(_category);
    name->setText(name->fontMetrics().elidedText(text, Qt::ElideRight, width - 16));
    // The label may show a shortened name, so the tooltip keeps the whole one.
    name->setToolTip(text);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(Spacing::s2, 0, Spacing::s2, 0);
    texts->addWidget(name);
    texts->addWidget(CategoryVisuals::statusLine(_category, this));
    column->addLayout(texts);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(Spacing::s5);
    // This stretch and the matching one after the buttons keep the pair centred.
    actions->addStretch();
    QToolButton *edit = iconButton(QStringLiteral("categoryEdit"), AppIcon::edit,
                                   trKey(QStringLiteral("edit")), AppTheme::primary);
    // The handler reads the members at click time. _controller is a QPointer, so it arrives as
    // null in openEditor() if the controller has been destroyed, and nothing is opened.
    connect(edit, &QToolButton::clicked, this,
            [this] { CategoryVisuals::openEditor(_controller, _category); });
    QToolButton *remove = iconButton(QStringLiteral("categoryDelete"), AppIcon::deleteBin,
                                     trKey(QStringLiteral("delete")), AppTheme::errorRed);
    connect(remove, &QToolButton::clicked, this,
            [this] { CategoryVisuals::askToDelete(_controller, _category); });
    actions->addWidget(edit);
    actions->addWidget(remove);
    actions->addStretch();
    column->addLayout(actions);
}
