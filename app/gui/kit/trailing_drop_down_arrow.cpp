#include "gui/kit/trailing_drop_down_arrow.h"

#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/spacing.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace
{

// Paints the arrow in the button's text colour now and again whenever the style sheet gives the button a
// new palette (a role, state or tone changed).
class TextColourFollower : public QObject
{
public:
    TextColourFollower(QAbstractButton *button, std::function<void(const QColor &)> paint)
        : QObject(button), _button(button), _paint(std::move(paint))
    {
        button->installEventFilter(this);
        repaint();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            repaint();
        return false;
    }

private:
    void repaint() { _paint(_button->palette().color(QPalette::ButtonText)); }

    QAbstractButton *_button;
    std::function<void(const QColor &)> _paint;
};

void paintIn(QAbstractButton *button, const QColor &colour, const std::function<void(const QColor &)> &paint)
{
    if (colour.isValid())
        paint(colour);
    else
        new TextColourFollower(button, paint);
}

} // namespace

namespace TrailingDropDownArrow
{

void trail(QAbstractButton *button, Look look)
{
    button->setLayoutDirection(Qt::RightToLeft);
    if (auto *tool = qobject_cast<QToolButton *>(button))
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(look.side, look.side));
    paintIn(button, look.colour, [button](const QColor &colour) {
        button->setIcon(AppIcons::icon(AppIcon::arrowDropDown, colour));
    });
}

IconView *pin(QPushButton *button, Look look)
{
    auto *arrow = new IconView(AppIcon::arrowDropDown, look.colour, look.side, button);
    arrow->setObjectName(QStringLiteral("dropDownArrow"));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, Spacing::s2, 0);
    row->addStretch(1);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    button->setMinimumWidth(button->sizeHint().width() + look.side + Spacing::s1);
    paintIn(button, look.colour, [arrow](const QColor &colour) { arrow->setColour(colour); });
    return arrow;
}

} // namespace TrailingDropDownArrow
