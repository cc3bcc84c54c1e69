#include "features/admin/manual_bill/widgets/cart_bar_action_button.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

CartBarActionButton::CartBarActionButton(const QString &label, std::function<void()> onTap, bool isActive,
                                         QWidget *parent)
    : QPushButton(parent)
{
    // "&" is shown as written, not taken as a shortcut mark.
    setText(label.toUpper().replace(QStringLiteral("&"), QStringLiteral("&&")));
    setAccessibleName(label.toUpper());
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(40);
    setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, [tap = std::move(onTap)] {
        if (tap)
            tap();
    });
    _active = !isActive; // so that the look is set once
    setActive(isActive);
}

void CartBarActionButton::setActive(bool active)
{
    if (_active == active)
        return;
    _active = active;
    StyleRole::set(this, Style::Role::outline);
    StyleRole::setTone(this, active ? Style::Tone::primary : Style::Tone::muted);
}
