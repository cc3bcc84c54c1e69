/*
 * Builds the search field, the optional add-new button and the scroll area once, then refills just
 * the rows as the user types. A text change goes to onSearchChanged, which stores the matching
 * label indices in _filtered, and rebuildList turns those into rows. Both ways out pass through
 * Navigator::closeDialog: a tapped row hands over its index, the add-new button an empty QVariant.
 * _list has to exist before the first rebuildList.
 */
#include "gui/kit/search_dropdown_sheet.h"

#include "gui/kit/dropdown_filter.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// _filtered reads the member _labels, as the parameter has been moved from by then; this relies on
// _labels being declared before _filtered in the class.
SearchDropdownSheet::SearchDropdownSheet(QStringList labels, int selectedIndex,
                                         std::function<void()> onAddNew, QWidget *parent)
    : QWidget(parent), _labels(std::move(labels)), _selectedIndex(selectedIndex),
      _onAddNew(std::move(onAddNew)), _filtered(DropdownFilter::matching(_labels, QString()))
{
    setObjectName(QStringLiteral("searchDropdownSheet"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::sheet);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    column->setSpacing(Spacing::s3);

    auto *top = new QHBoxLayout;
    auto *search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("dropdownSearchField"));
    search->setPlaceholderText(trKey(QStringLiteral("search")));
    search->setAccessibleName(search->placeholderText());
    search->addAction(AppIcons::icon(AppIcon::search, AppTheme::greyText), QLineEdit::LeadingPosition);
    StyleRole::set(search, Style::Role::field);
    top->addWidget(search, 1);
    if (_onAddNew) {
        auto *add = new QPushButton(AppIcons::icon(AppIcon::add, AppTheme::primary),
                                    trKey(QStringLiteral("addNew")), this);
        add->setObjectName(QStringLiteral("dropdownSheetAddNew"));
        add->setCursor(Qt::PointingHandCursor);
        StyleRole::set(add, Style::Role::link);
        connect(add, &QPushButton::clicked, this, [this] {
            // Closes without a result, then runs the action.
            auto action = _onAddNew;
            // The callable was copied to a local first, so it can still run if closing destroys
            // the sheet together with _onAddNew.
            Navigator::instance().closeDialog(QVariant(), this);
            action();
        });
        top->addWidget(add);
    }
    column->addLayout(top);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("dropdownSheetList"));
    scroll->setFixedHeight(300);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *host = new QWidget;
    _list = new QVBoxLayout(host);
    _list->setContentsMargins(0, 0, 0, 0);
    _list->setSpacing(0);
    // The scroll area takes ownership of the host, which is why the host was made without a
    // parent.
    scroll->setWidget(host);
    column->addWidget(scroll);

    connect(search, &QLineEdit::textChanged, this, &SearchDropdownSheet::onSearchChanged);
    setFocusProxy(search);
    rebuildList();
}

void SearchDropdownSheet::onSearchChanged(const QString &text)
{
    _filtered = DropdownFilter::matching(_labels, text);
    rebuildList();
}

void SearchDropdownSheet::rebuildList()
{
    // The old rows leave the sheet now (only the current ones can be found in it) and are deleted later.
    while (QLayoutItem *item = _list->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        // takeAt hands over the item, so it is freed here; the trailing stretch is an item without
        // a widget and needs nothing more.
        delete item;
    }
    for (int index : std::as_const(_filtered)) {
        auto *row = new HoverWidget(_list->parentWidget());
        row->setObjectName(QStringLiteral("dropdownSheetRow"));
        // The index counts in _labels, not in the filtered rows: with Tea, Coffee and Cola,
        // searching "co" leaves 1 and 2, and a tap on the first row returns 1.
        row->setProperty("itemIndex", index);
        row->setAccessibleName(_labels[index]);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(Spacing::s2, Spacing::s3, Spacing::s2, Spacing::s3);
        auto *text = new QLabel(_labels[index], row);
        text->setObjectName(QStringLiteral("dropdownSheetRowText"));
        // Plain text keeps a label that contains markup from being rendered as rich text.
        text->setTextFormat(Qt::PlainText);
        text->setFont(AppTheme::font(AppTheme::textBody));
        layout->addWidget(text, 1);
        if (index == _selectedIndex)
            layout->addWidget(new IconView(AppIcon::check, AppTheme::primary, 18, row));
        row->setOnTap([this, index] { Navigator::instance().closeDialog(index, this); });
        _list->addWidget(row);
    }
    // The stretch takes the spare height, so a few matches stay at the top.
    _list->addStretch(1);
}
