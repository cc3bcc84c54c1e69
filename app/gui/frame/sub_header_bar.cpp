/*
 * Wraps one toolbar widget in a fixed-height strip, taking it over as a child, and paints the
 * background with a bottom border itself.
 */
#include "gui/frame/sub_header_bar.h"

#include "gui/theme/app_theme.h"

#include <QPainter>
#include <QVBoxLayout>

SubHeaderBar::SubHeaderBar(QWidget *child, QMargins padding, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("subHeaderBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    // The extra pixel keeps the child off the border line: a bottom padding of 8 becomes 9.
    layout->setContentsMargins(padding.left(), padding.top(), padding.right(), padding.bottom() + 1);
    child->setParent(this);
    layout->addWidget(child);
}

void SubHeaderBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppTheme::subHeaderBackground);
    p.fillRect(QRect(0, height() - 1, width(), 1), AppTheme::subHeaderBorder);
}
