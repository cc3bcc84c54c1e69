#include "gui/kit/field_caption.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QHBoxLayout>
#include <QLabel>

namespace FieldCaption
{

QWidget *make(const QString &caption, bool isRequired, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("fieldCaption"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::hair);
    auto *text = new QLabel(caption, row);
    text->setObjectName(QStringLiteral("fieldCaptionText"));
    text->setTextFormat(Qt::PlainText);
    text->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    StyleRole::set(text, Style::Role::body);
    layout->addWidget(text);
    if (isRequired) {
        auto *star = new QLabel(QStringLiteral("*"), row);
        star->setObjectName(QStringLiteral("fieldCaptionStar"));
        star->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
        StyleRole::set(star, Style::Role::error);
        layout->addWidget(star);
    }
    layout->addStretch(1);
    return row;
}

} // namespace FieldCaption
