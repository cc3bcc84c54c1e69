#include "features/admin/manual_bill/widgets/counter_dialog_frame.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace CounterDialogFrame
{

QVBoxLayout *card(QWidget *dialog, int width)
{
    dialog->setAttribute(Qt::WA_StyledBackground);
    dialog->setFixedWidth(width);
    StyleRole::set(dialog, Style::Role::modal);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s4);
    column->setSpacing(Spacing::s3);
    return column;
}

QLabel *title(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    return label;
}

QPushButton *textButton(const QString &text, const QString &objectName, const QColor &colour,
                        std::optional<AppIcon> icon, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    if (icon)
        button->setIcon(AppIcons::icon(*icon, colour));
    StyleRole::set(button, Style::Role::text);
    StyleRole::setTone(button, colour == AppTheme::primary ? Style::Tone::primary : Style::Tone::muted);
    return button;
}

} // namespace CounterDialogFrame
