#include "gui/kit/settings_card.h"

#include "gui/theme/app_theme.h"

#include <QVBoxLayout>

SettingsCard::SettingsCard(bool bordered, QWidget *parent) : QFrame(parent), _content(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("settingsCard"));
    setStyleSheet(QStringLiteral("#settingsCard { background: white; border-radius: 12px; border: %1; }")
                      .arg(bordered ? QStringLiteral("1px solid ") + AppTheme::lightGrey.name()
                                    : QStringLiteral("none")));
    _content->setContentsMargins(16, 16, 16, 16);
    _content->setSpacing(12);
}
