#include "features/admin/auth/widgets/auth_buttons.h"

#include "features/admin/auth/widgets/auth_style.h"

#include <QPushButton>

namespace AuthButtons
{

QPushButton *submit(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFixedHeight(AuthStyle::buttonHeight);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: "
                       "%2px; font-weight: 600; }")
            .arg(AuthStyle::accent.name())
            .arg(AppTheme::buttonRadius));
    return button;
}

QPushButton *link(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: none; padding: 0; color: %1; font-weight: 600;")
                              .arg(AuthStyle::accent.name()));
    return button;
}

} // namespace AuthButtons
