#include "features/tunzo_user/widgets/guest_view_parts.h"

#include "gui/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace GuestViewParts
{

QLabel *label(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *shown = new QLabel(text, parent);
    shown->setTextFormat(Qt::PlainText);
    shown->setFont(font);
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, colour);
    shown->setPalette(palette);
    return shown;
}

void paintWhite(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, AppTheme::white);
    widget->setPalette(palette);
}

QVBoxLayout *pageColumn(QWidget *page, QWidget *appBar)
{
    paintWhite(page);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(appBar);
    return column;
}

} // namespace GuestViewParts
