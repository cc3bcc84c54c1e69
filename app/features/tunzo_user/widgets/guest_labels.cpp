#include "features/tunzo_user/widgets/guest_labels.h"

#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"

#include "core/utils/number_text.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QTextDocument>
#include <QVBoxLayout>

QLabel *guestLabel(const QString &text, const QColor &colour, const QFont &font, QWidget *parent,
                   const QString &objectName)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QString plainToolTip(const QString &text)
{
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

QFrame *guestDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    StyleRole::set(line, Style::Role::divider);
    return line;
}

QString rupeeText(double amount, int decimals)
{
    return QStringLiteral("₹") + NumberText::fixed(amount, decimals);
}

QWidget *guestSubPage(QWidget *page, const GuestReach &reach, const QString &title, QWidget *body,
                      QWidget *bottomBar)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new UserAppBarWithDrawer(reach, {.title = title}, page));
    column->addWidget(body, 1);
    if (bottomBar)
        column->addWidget(bottomBar);
    return page;
}
