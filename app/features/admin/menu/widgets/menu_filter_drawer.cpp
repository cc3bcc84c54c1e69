/*
 * Builds the two-pane filter sheet: sections on the left, the chosen section's options on the
 * right. Taps on rows write to the controller, whose property notifiers then queue rebuild, which
 * empties both panes and fills them again from the controller's values. The rows therefore hold no
 * state worth keeping. The controller is held through a QPointer, and the rebuilds and row taps
 * check it before use.
 */
#include "features/admin/menu/widgets/menu_filter_drawer.h"

#include "core/utils/string_extensions.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace
{

// takeAt hands over the item, and deleting an item does not delete its widget, so both go
// separately. A stretch has no widget, and deleting null does nothing.
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

// Below 1024 the drawer takes 65% of the window, held between 220 and 260: 320 gives 208, raised
// to 220; 360 gives 234; from 400 on it stays at 260.
int MenuFilterDrawer::widthFor(int windowWidth)
{
    if (windowWidth >= 1024)
        return 260;
    return qBound(220, static_cast<int>(windowWidth * 0.65), 260);
}

MenuFilterDrawer::MenuFilterDrawer(AppMenuController *controller, std::function<void()> onClose,
                                   QWidget *parent)
    : QWidget(parent), _controller(controller), _sections(new QVBoxLayout), _options(new QVBoxLayout)
{
    setObjectName(QStringLiteral("menuFilterDrawer"));
    // A plain QWidget subclass paints no style sheet background without this.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::surface);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s2, Spacing::s3);
    auto *title = new QLabel(trKey(QStringLiteral("filters")));
    title->setObjectName(QStringLiteral("menuFilterTitle"));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    header->addWidget(title, 1);
    auto *close = new GlyphButton(AppIcon::close, kCloseIconSize);
    close->setObjectName(QStringLiteral("menuFilterClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setToolTip(trKey(QStringLiteral("close")));
    close->setCursor(Qt::PointingHandCursor);
    StyleRole::set(close, Style::Role::glyph);
    StyleRole::setState(close, Style::State::muted);
    // Calling an empty std::function throws, so a drawer made without a close action ignores the
    // click.
    connect(close, &QToolButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    header->addWidget(close);
    column->addLayout(header);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    column->addWidget(divider);

    auto *panes = new QHBoxLayout;
    panes->setSpacing(0);
    auto *sectionPane = new QWidget;
    sectionPane->setObjectName(QStringLiteral("menuFilterSections"));
    sectionPane->setFixedWidth(100);
    sectionPane->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(sectionPane, Style::Role::panel);
    sectionPane->setLayout(_sections);
    _sections->setContentsMargins(0, 0, 0, 0);
    _sections->setSpacing(0);
    panes->addWidget(sectionPane);

    auto *optionPane = new QWidget;
    optionPane->setObjectName(QStringLiteral("menuFilterOptions"));
    optionPane->setLayout(_options);
    _options->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    _options->setSpacing(Spacing::hair);
    auto *scroll = new QScrollArea;
    // Fits the options to the pane's width, so long names can wrap.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(optionPane);
    panes->addWidget(scroll, 1);
    column->addLayout(panes, 1);

    // Rebuilt after the change's event: the tapped row is among the rows that go.
    const auto later = [this] {
        QMetaObject::invokeMethod(this, &MenuFilterDrawer::rebuild, Qt::QueuedConnection);
    };
    // These four values decide what the panes show, and they may also change from outside the
    // drawer. Each change queues its own rebuild, so two in one event rebuild twice, with the same
    // result.
    _watchers.push_back(controller->selectedFilterSection.addNotifier(later));
    _watchers.push_back(controller->categoryList.addNotifier(later));
    _watchers.push_back(controller->selectedCategories.addNotifier(later));
    _watchers.push_back(controller->selectedAvailability.addNotifier(later));
    rebuild();
}

void MenuFilterDrawer::rebuild()
{
    rebuildSections();
    rebuildOptions();
}

void MenuFilterDrawer::rebuildSections()
{
    // Cleared before the check, so the pane is left empty once the controller is gone.
    clear(_sections);
    if (!_controller)
        return;
    for (const QString &section : AppMenuController::filterSections()) {
        const bool chosen = section == _controller->selectedFilterSection.value();
        // The section's words: its name with a small first letter is its key in the translation table.
        auto *row = new QPushButton(trKey(section.left(1).toLower() + section.mid(1)));
        row->setObjectName(QStringLiteral("menuFilterSection_") + section);
        row->setCheckable(true);
        row->setChecked(chosen);
        row->setCursor(Qt::PointingHandCursor);
        StyleRole::set(row, Style::Role::sideTab);
        StyleRole::setState(row, Style::State::selected, chosen);
        // section is copied, as the loop's reference is gone by the time a click comes. The click
        // only sets the property; the selected style comes from the rebuild that follows.
        connect(row, &QPushButton::clicked, this, [this, section] {
            if (_controller)
                _controller->selectedFilterSection = section;
        });
        _sections->addWidget(row);
    }
    _sections->addStretch(1);
}

// Returns a row without a parent; the caller's addWidget gives it one. A missing count leaves the
// badge out, while a count of 0 shows "0".
QWidget *MenuFilterDrawer::optionRow(const QString &name, const QString &text, bool on,
                                     std::optional<int> count, std::function<void()> onTap)
{
    auto *row = new QPushButton;
    row->setObjectName(name);
    row->setAccessibleName(text);
    row->setCheckable(true);
    row->setChecked(on);
    row->setCursor(Qt::PointingHandCursor);
    StyleRole::set(row, Style::Role::option);
    StyleRole::setState(row, Style::State::current, on);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(Spacing::s2, Spacing::s1, Spacing::s2, Spacing::s1);
    auto *mark = new IconView(on ? AppIcon::radioChecked : AppIcon::radioUnchecked,
                              on ? AppTheme::primary : AppTheme::grey, kRadioMarkSize);
    mark->setObjectName(QStringLiteral("menuFilterMark"));
    line->addWidget(mark);
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("menuFilterOptionText"));
    label->setWordWrap(true);
    StyleRole::set(label, on ? Style::Role::accent : Style::Role::body);
    if (on) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    line->addWidget(label, 1);
    if (count) {
        auto *badge = new QLabel(QString::number(*count));
        badge->setObjectName(QStringLiteral("menuFilterCount"));
        StyleRole::set(badge, Style::Role::pill);
        line->addWidget(badge);
    }
    // QPushButton sizes itself from its own text and icon, not from a layout inside it, so without
    // this the row could be too low for its contents.
    row->setMinimumHeight(line->sizeHint().height());
    // onTap is called unchecked, so a caller must pass a real function.
    connect(row, &QPushButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
    return row;
}

// Shows the availability options for that section and the categories for whatever other section is
// chosen.
void MenuFilterDrawer::rebuildOptions()
{
    clear(_options);
    if (!_controller)
        return;
    // The tap actions capture this guarded copy, so a tap after the controller is gone does
    // nothing.
    QPointer<AppMenuController> controller = _controller;
    if (_controller->selectedFilterSection.value() == AppMenuController::availabilitySection) {
        const QStringList chosen = _controller->selectedAvailability.value();
        // Options are matched by their displayed text, so selectedAvailability must hold the same
        // strings. No count is passed, so these rows have no badge.
        for (const QString &option :
             {AppMenuController::availableText(), AppMenuController::unavailableText()})
            _options->addWidget(optionRow(QStringLiteral("menuFilterOption"), option, chosen.contains(option),
                                          {}, [controller, option] {
                                              if (controller)
                                                  controller->toggleAvailability(option);
                                          }));
    } else if (_controller->categoryList.value().isEmpty()) {
        auto *none = new QLabel(trKey(QStringLiteral("noCategoriesFound")));
        none->setObjectName(QStringLiteral("menuFilterNoCategories"));
        none->setAlignment(Qt::AlignCenter);
        // The stretch of 1 gives the message the whole height to be centred in, so the closing
        // stretch is skipped.
        _options->addWidget(none, 1);
        return;
    } else {
        const QList<Category> chosen = _controller->selectedCategories.value();
        // A category without a name gets an empty label, and one without a count shows 0.
        for (const Category &category : _controller->categoryList.value())
            _options->addWidget(optionRow(
                QStringLiteral("menuFilterOption"),
                CustomStringCase::capitalizeFirstLetter(category.name.value_or(QString())),
                chosen.contains(category), category.menuItemCount.value_or(0), [controller, category] {
                    if (controller)
                        controller->toggleCategory(category);
                }));
    }
    // Takes the spare height, so the rows stay at the top.
    _options->addStretch(1);
}
