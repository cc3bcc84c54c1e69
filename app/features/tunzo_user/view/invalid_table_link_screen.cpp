#include "features/tunzo_user/view/invalid_table_link_screen.h"

#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QLabel>
#include <QVBoxLayout>

InvalidTableLinkScreen::InvalidTableLinkScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invalidTableLinkScreen"));
    StyleRole::set(this, Style::Role::page);
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    column->setSpacing(Spacing::s3);
    column->addStretch(1);
    column->addWidget(DialogParts::iconBadge(this, AppIcon::warning, AppTheme::alertRed, 72), 0,
                      Qt::AlignHCenter);
    const auto addText = [&](const QString &text, int size, QFont::Weight weight, Style::Role role,
                             const char *name) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setMaximumWidth(420);
        label->setFont(AppTheme::font(size, weight));
        StyleRole::set(label, role);
        column->addWidget(label, 0, Qt::AlignHCenter);
    };
    addText(trKey(QStringLiteral("invalidTableLink")), AppTheme::textLarge, QFont::Bold, Style::Role::title,
            "invalidTableLinkTitle");
    addText(trKey(QStringLiteral("invalidTableLinkMessage")), AppTheme::textBody, QFont::Normal,
            Style::Role::hint, "invalidTableLinkMessage");
    column->addStretch(2);
}
