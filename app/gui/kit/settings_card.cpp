/*
 * Sets up a styled frame around one padded column; the border choice becomes a style state, plain
 * being the inverse of bordered, and callers fill the column.
 */
#include "gui/kit/settings_card.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QVBoxLayout>

SettingsCard::SettingsCard(bool bordered, QWidget *parent) : QFrame(parent), _content(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("settingsCard"));
    StyleRole::set(this, Style::Role::card);
    StyleRole::setState(this, Style::State::plain, !bordered);
    _content->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    _content->setSpacing(Spacing::s3);
}
