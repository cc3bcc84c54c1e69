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

// Keeps an arrow right as the style sheet restyles its button: paints it again in the button's text colour
// when the sheet gives the button a new palette (a role, state or tone changed), and makes room for a pinned
// arrow again once the sheet's padding and font are known.
class ArrowUpkeep : public QObject
{
public:
    using Paint = std::function<void(const QColor &)>;
    using MakeRoom = std::function<void()>;

    ArrowUpkeep(QAbstractButton *button, Paint paint, MakeRoom makeRoom)
        : QObject(button), _button(button), _paint(std::move(paint)), _makeRoom(std::move(makeRoom))
    {
        button->installEventFilter(this);
        update(QEvent::PaletteChange);
        update(QEvent::Polish);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        update(event->type());
        return false;
    }

private:
    void update(QEvent::Type type)
    {
        if (_paint && type == QEvent::PaletteChange)
            _paint(_button->palette().color(QPalette::ButtonText));
        if (_makeRoom &&
            (type == QEvent::Polish || type == QEvent::StyleChange || type == QEvent::FontChange))
            _makeRoom();
    }

    QAbstractButton *_button;
    Paint _paint;
    MakeRoom _makeRoom;
};

} // namespace

namespace TrailingDropDownArrow
{

void trail(QAbstractButton *button, Look look)
{
    button->setLayoutDirection(Qt::RightToLeft);
    if (auto *tool = qobject_cast<QToolButton *>(button))
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(look.side, look.side));
    const auto paint = [button](const QColor &colour) {
        button->setIcon(AppIcons::icon(AppIcon::arrowDropDown, colour));
    };
    if (look.colour.isValid())
        paint(look.colour);
    else
        new ArrowUpkeep(button, paint, {});
}

IconView *pin(QPushButton *button, Look look)
{
    auto *arrow = new IconView(AppIcon::arrowDropDown, look.colour, look.side, button);
    arrow->setObjectName(QStringLiteral("dropDownArrow"));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, Spacing::s2, 0);
    row->addStretch(1);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    ArrowUpkeep::Paint paint;
    if (!look.colour.isValid())
        paint = [arrow](const QColor &colour) { arrow->setColour(colour); };
    new ArrowUpkeep(button, paint, [button, side = look.side] {
        button->setMinimumWidth(button->sizeHint().width() + side + Spacing::s1);
    });
    return arrow;
}

} // namespace TrailingDropDownArrow
