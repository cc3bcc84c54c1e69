#include "features/admin/menu/widgets/menu_field_wrap.h"
#include "gui/theme/spacing.h"

#include <QGridLayout>
#include <QResizeEvent>

MenuFieldWrap::MenuFieldWrap(QList<QWidget *> boxes, int twoColumnMinWidth, QWidget *parent)
    : QWidget(parent), _boxes(std::move(boxes)), _twoColumnMinWidth(twoColumnMinWidth),
      _grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("menuFieldWrap"));
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setHorizontalSpacing(Spacing::s5);
    _grid->setVerticalSpacing(Spacing::s5);
    _grid->setAlignment(Qt::AlignTop);
    for (QWidget *box : std::as_const(_boxes))
        box->setParent(this);
    arrange(1);
}

void MenuFieldWrap::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width() >= _twoColumnMinWidth ? 2 : 1);
}

void MenuFieldWrap::arrange(int columns)
{
    if (columns == _columns)
        return;
    _columns = columns;
    for (QWidget *box : std::as_const(_boxes))
        _grid->removeWidget(box);
    for (int i = 0; i < _boxes.size(); ++i)
        _grid->addWidget(_boxes.at(i), i / columns, i % columns, Qt::AlignTop);
    for (int c = 0; c < 2; ++c)
        _grid->setColumnStretch(c, c < columns ? 1 : 0);
}
