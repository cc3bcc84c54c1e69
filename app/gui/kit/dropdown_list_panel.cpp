#include "gui/kit/dropdown_list_panel.h"

#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

HoverWidget *itemRow(QWidget *parent, const DropdownListPanel::Row &row, std::function<void()> onTap)
{
    auto *w = new HoverWidget(parent);
    w->setObjectName(QStringLiteral("dropdownRow"));
    w->setProperty("itemIndex", row.index);
    w->setAccessibleName(row.label);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    auto *text = new QLabel(row.label, w);
    text->setObjectName(QStringLiteral("dropdownRowText"));
    text->setTextFormat(Qt::PlainText);
    text->setFont(AppTheme::font(AppTheme::textBody, row.selected ? QFont::DemiBold : QFont::Normal));
    StyleRole::set(text, row.selected ? Style::Role::accent : Style::Role::body);
    layout->addWidget(text, 1);
    if (row.selected)
        layout->addWidget(new IconView(AppIcon::check, AppTheme::primary, 18, w));
    StyleRole::set(w, Style::Role::row);
    const bool selected = row.selected;
    w->setBuilder([w, selected](bool hovered) {
        StyleRole::setState(w, hovered    ? Style::State::hovered
                               : selected ? Style::State::selected
                                          : Style::State::none);
    });
    w->setOnTap(std::move(onTap));
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

} // namespace

DropdownListPanel::DropdownListPanel(std::function<void(int)> onPick, std::function<void()> onAddNew,
                                     QWidget *parent)
    : QFrame(parent), _onPick(std::move(onPick)), _onAddNew(std::move(onAddNew)), _list(nullptr),
      _listHost(nullptr)
{
    setObjectName(QStringLiteral("dropdownPanel"));
    // Nothing in the list takes the keyboard focus: a press on a row must leave it in the field, so that the
    // choice can remove it, and hiding the list must not hand it to the next control.
    setFocusPolicy(Qt::NoFocus);
    StyleRole::set(this, Style::Role::popup);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 4);
    shadow->setColor(AppTheme::withOpacity(AppTheme::black, 0.18));
    setGraphicsEffect(shadow);
    setRows({});
}

void DropdownListPanel::setRows(const QList<Row> &rows)
{
    _rows = rows;
    _rowWidgets.clear();
    _highlighted = -1;
    delete layout();
    // Rows may be replaced from inside a row's own tap: the old ones leave now and are deleted later.
    for (QWidget *old : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    column->setSpacing(0);
    int height = 12;
    if (rows.isEmpty()) {
        auto *empty = new QLabel(QStringLiteral("No items found"), this);
        empty->setObjectName(QStringLiteral("dropdownEmpty"));
        empty->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
        StyleRole::set(empty, Style::Role::caption);
        column->addWidget(empty);
        height += empty->sizeHint().height();
    } else {
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("dropdownScroll"));
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _listHost = new QWidget;
        StyleRole::set(_listHost, Style::Role::surface);
        _list = new QVBoxLayout(_listHost);
        _list->setContentsMargins(0, 0, 0, 0);
        _list->setSpacing(0);
        int rowsHeight = 0;
        for (const Row &row : rows) {
            auto *w = itemRow(_listHost, row, [this, index = row.index] { _onPick(index); });
            _list->addWidget(w);
            _rowWidgets << w;
            rowsHeight += w->sizeHint().height();
        }
        _list->addStretch(1);
        scroll->setWidget(_listHost);
        column->addWidget(scroll, 1);
        height += rowsHeight + 2;
    }
    if (_onAddNew) {
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        StyleRole::set(line, Style::Role::divider);
        column->addWidget(line);
        auto *add = new HoverWidget(this);
        add->setObjectName(QStringLiteral("dropdownAddNew"));
        add->setFocusPolicy(Qt::NoFocus);
        auto *layout = new QHBoxLayout(add);
        layout->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
        auto *text = new QLabel(QStringLiteral("+ ") + trKey(QStringLiteral("addNew")), add);
        text->setObjectName(QStringLiteral("dropdownAddNewText"));
        text->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
        StyleRole::set(text, Style::Role::accent);
        layout->addWidget(text);
        add->setAccessibleName(text->text());
        add->setOnTap([this] { _onAddNew(); });
        add->setFocusPolicy(Qt::NoFocus);
        column->addWidget(add);
        _rowWidgets << add;
        height += add->sizeHint().height() + 1;
    }
    setFixedHeight(std::min(height, kMaxHeight));
}

void DropdownListPanel::moveHighlight(int step)
{
    if (_rowWidgets.isEmpty())
        return;
    const int from = _highlighted < 0 && step < 0 ? int(_rowWidgets.size()) : _highlighted;
    _highlighted = std::clamp(from + step, 0, int(_rowWidgets.size()) - 1);
    showHighlight();
}

bool DropdownListPanel::takeHighlighted()
{
    if (_highlighted < 0 || _highlighted >= _rowWidgets.size())
        return false;
    if (_highlighted < _rows.size())
        _onPick(_rows.at(_highlighted).index);
    else
        _onAddNew();
    return true;
}

void DropdownListPanel::showHighlight()
{
    for (int i = 0; i < _rowWidgets.size(); ++i) {
        QWidget *row = _rowWidgets.at(i);
        const bool selected = i < _rows.size() && _rows.at(i).selected;
        StyleRole::setState(row, i == _highlighted ? Style::State::hovered
                                 : selected        ? Style::State::selected
                                                   : Style::State::none);
    }
    if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("dropdownScroll"));
        scroll && _highlighted >= 0 && _highlighted < _rows.size())
        scroll->ensureWidgetVisible(_rowWidgets.at(_highlighted), 0, 0);
}
