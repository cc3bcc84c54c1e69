/*
 * Lets the user search the menu and add a dish to the invoice form. Typing goes from the search
 * field to the form's filterMenu(); the form's signals then make the results host call
 * buildResults(), which reads the filtered list back from the form. The form thus holds the search
 * state, and the dialog only displays it. Add buttons go through addAndClose(), while
 * toCustomItem() closes this dialog and passes the typed text to the custom item dialog.
 */
#include "features/admin/invoice/view/menu_search_dialog.h"

#include "core/models/money_text.h"
#include "core/utils/string_extensions.h"
#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/invoice/view/custom_item_dialog.h"
#include "features/admin/invoice/view/invoice_view_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Fallback label for a dish without variants and for a variant that has no text of its own.
const QString portion = QStringLiteral("1 portion");

// The button is created without a parent; the layout it is added to gives it one.
QPushButton *addButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::primary);
    return button;
}

// A screen reader reads an add button by what it adds ("Add Paneer Tikka, Half"), not by its price.
void nameWhatItAdds(QPushButton *button, const QString &dish, const QString &variant = {})
{
    QString what = trKey(QStringLiteral("add")) + u' ' + dish;
    if (!variant.isEmpty())
        what += QStringLiteral(", ") + variant;
    // Replaces the name addButton() took from the button's text.
    button->setAccessibleName(what);
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

} // namespace

QString MenuSearchDialog::singleVariantLabel(const MenuItem &item)
{
    return item.variants.isEmpty() ? portion : variantLabel(item.variants.first());
}

std::optional<double> MenuSearchDialog::singleVariantPrice(const MenuItem &item)
{
    // The empty case is tested first because first() must not be called on an empty list.
    return item.variants.isEmpty() ? std::nullopt : item.variants.first().price;
}

// A variant with an empty label and the portion "250 g" is shown as "250 g".
QString MenuSearchDialog::variantLabel(const MenuVariants &variant)
{
    if (variant.label && !variant.label->isEmpty())
        return *variant.label;
    if (variant.quantityDesc && !variant.quantityDesc->isEmpty())
        return *variant.quantityDesc;
    return portion;
}

// The dialog keeps a reference to `form`, which must therefore outlive it.
void MenuSearchDialog::open(InvoiceFormState &form)
{
    Navigator::instance().openDialog(new MenuSearchDialog(form),
                                     {.name = QStringLiteral("menuSearchDialog")});
}

MenuSearchDialog::MenuSearchDialog(InvoiceFormState &form, QWidget *parent) : QWidget(parent), _form(form)
{
    InvoiceViewParts::dialogFrame(this, QStringLiteral("menuSearchDialog"), 520, 580);
    // The search text lives in the form and may be left over from an earlier opening. It is reset
    // before the results are first built, and before their signals are connected, so that the
    // first list is unfiltered.
    _form.filterMenu(QString());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s3);
    column->setSpacing(Spacing::s3);
    column->addWidget(InvoiceViewParts::dialogTitle(
        QStringLiteral("Select Item from Menu"),
        [this] {
            clearSearch();
            close();
        },
        this));

    _search = new QLineEdit(this);
    _search->setObjectName(QStringLiteral("menuSearchField"));
    _search->setAccessibleName(QStringLiteral("Search menu items"));
    _search->setPlaceholderText(QStringLiteral("Search menu items (e.g. Rajma, Paneer, Naan)..."));
    _search->addAction(AppIcons::icon(AppIcon::search, AppTheme::grey), QLineEdit::LeadingPosition);
    // Its button is read by the action's text: it clears the search, it closes nothing.
    auto *clear =
        new QAction(AppIcons::icon(AppIcon::close, AppTheme::grey), trKey(QStringLiteral("clear")), _search);
    clear->setObjectName(QStringLiteral("clearMenuSearch"));
    _search->addAction(clear, QLineEdit::TrailingPosition);
    connect(clear, &QAction::triggered, this, &MenuSearchDialog::clearSearch);
    // Filters at each change of the text, passing it on as typed, blanks included.
    connect(_search, &QLineEdit::textChanged, &_form, &InvoiceFormState::filterMenu);
    _search->installEventFilter(this);
    column->addWidget(_search);
    // Focus is requested on the next turn of the event loop, as the dialog is not on screen while
    // it is being constructed. With the field as context, the call is dropped if the field is gone
    // by then.
    QTimer::singleShot(0, _search, [search = _search] { search->setFocus(); });

    // The host calls buildResults() straight away, and the no-match page reads _search, so the
    // field has to exist before this line.
    _results = new RebuildingHost([this] { return buildResults(); }, this);
    column->addWidget(_results, 1);
    // If one change emits several of these signals, the results are rebuilt for each of them.
    for (auto signal : {&InvoiceFormState::filteredMenuListChanged, &InvoiceFormState::isMenuLoadingChanged,
                        &InvoiceFormState::menuListChanged, &InvoiceFormState::menuSearchQueryChanged})
        connect(&_form, signal, _results, &RebuildingHost::rebuild);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    column->addWidget(divider);
    auto *bottom = new QHBoxLayout;
    auto *custom = new QPushButton(AppIcons::icon(AppIcon::edit, AppTheme::primary),
                                   QStringLiteral("Add Custom Item"), this);
    custom->setObjectName(QStringLiteral("addCustomItem"));
    custom->setAccessibleName(QStringLiteral("Add Custom Item"));
    custom->setFlat(true);
    connect(custom, &QPushButton::clicked, this, &MenuSearchDialog::toCustomItem);
    auto *closeButton = new QPushButton(trKey(QStringLiteral("close")), this);
    closeButton->setObjectName(QStringLiteral("closeMenuSearch"));
    closeButton->setFlat(true);
    connect(closeButton, &QPushButton::clicked, this, &MenuSearchDialog::close);
    bottom->addWidget(custom);
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    column->addLayout(bottom);
}

bool MenuSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A tap into the search field starts the search afresh.
    if (watched == _search && event->type() == QEvent::MouseButtonPress)
        clearSearch();
    // The press is passed on after clearing, so the field still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

void MenuSearchDialog::clearSearch()
{
    _search->clear();
    // clear() emits textChanged only when there was text to remove; the direct call resets the
    // form's filter even if the field was already empty.
    _form.filterMenu(QString());
}

void MenuSearchDialog::close()
{
    // Passing `this` names the dialog to close; the empty QVariant means it hands back no result.
    Navigator::instance().closeDialog(QVariant(), this);
}

void MenuSearchDialog::toCustomItem()
{
    // The text is read before close(), while the field is still in use.
    const QString typed = _search->text();
    close();
    CustomItemDialog::open(_form, typed);
}

void MenuSearchDialog::addAndClose(const MenuItem &item, const QString &label, std::optional<double> price)
{
    // When the form does not accept the dish the dialog stays open, so the user can pick another.
    if (_form.addMenuDish(item, label, price))
        close();
}

QWidget *MenuSearchDialog::buildResults()
{
    const QList<MenuItem> found = _form.filteredMenuList();
    // The spinner appears only while there is no menu at all; during a reload the dishes already
    // held stay usable.
    if (_form.isMenuLoading() && _form.menuList().isEmpty()) {
        auto *spinner = new QProgressBar;
        spinner->setObjectName(QStringLiteral("menuLoading"));
        // A range of 0 to 0 turns the bar into a busy indicator without a percentage.
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        return spinner;
    }
    if (!found.isEmpty()) {
        auto *list = new QWidget;
        auto *rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (const MenuItem &item : found) {
            // Lines go between dishes only: three dishes get two lines, none above the first.
            if (rows->count() > 0) {
                auto *line = new QFrame(list);
                line->setFrameShape(QFrame::HLine);
                StyleRole::set(line, Style::Role::divider);
                rows->addWidget(line);
            }
            rows->addWidget(menuRow(item));
        }
        // Keeps a short list at the top instead of spreading its rows over the height.
        rows->addStretch(1);
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("menuResults"));
        scroll->setWidget(list);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        return scroll;
    }
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("menuNoMatch"));
    auto *column = new QVBoxLayout(empty);
    column->addStretch(1);
    auto *icon = new QLabel(empty);
    icon->setPixmap(AppIcons::pixmap(AppIcon::search, AppTheme::grey, 48));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *message =
        new QLabel(QStringLiteral("No menu items matching ") + quoted(_form.menuSearchQuery()), empty);
    message->setObjectName(QStringLiteral("menuNoMatchText"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    column->addWidget(message);
    // Quotes the field's text, the same source toCustomItem() reads, so the button names what is
    // handed over.
    auto *asCustom =
        addButton(QStringLiteral("+ Add ") + quoted(_search->text()) + QStringLiteral(" as Custom Item"),
                  QStringLiteral("addAsCustomItem"));
    connect(asCustom, &QPushButton::clicked, this, &MenuSearchDialog::toCustomItem);
    column->addWidget(asCustom, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return empty;
}

QWidget *MenuSearchDialog::menuRow(const MenuItem &item)
{
    auto *row = new QWidget;
    // A dish without an id gets the bare name "menuRow_", so that name need not be unique.
    row->setObjectName(QStringLiteral("menuRow_") + item.id.value_or(QString()));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(Spacing::s1, Spacing::s2, Spacing::s1, Spacing::s2);
    auto *texts = new QVBoxLayout;
    const QString dish = CustomStringCase::capitalizeFirstLetter(item.name.value_or(QString()));
    auto *name = new QLabel(dish, row);
    name->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    texts->addWidget(name);
    if (item.categoryId && item.categoryId->name) {
        auto *category = new QLabel(*item.categoryId->name, row);
        StyleRole::set(category, Style::Role::caption);
        category->setFont(AppTheme::font(AppTheme::textSmall));
        texts->addWidget(category);
    }
    layout->addLayout(texts, 1);

    if (item.variants.size() < 2) {
        const std::optional<double> price = singleVariantPrice(item);
        // A missing price is displayed as zero, but the handler below passes on the empty
        // optional, so the form can tell "no price" from a price of 0.
        auto *add = addButton(QStringLiteral("+ Add (") + MoneyText::rupees(price.value_or(0)) + u')',
                              QStringLiteral("addMenuItem"));
        nameWhatItAdds(add, dish);
        // Dish, label and price are captured by value, because the list that buildResults() loops
        // over is gone by the time of a click.
        connect(add, &QPushButton::clicked, this,
                [this, item, label = singleVariantLabel(item), price] { addAndClose(item, label, price); });
        layout->addWidget(add);
        return row;
    }
    // With two or more variants each gets its own chip, placed under the dish's name, and there is
    // no general add button.
    auto *chips = new QHBoxLayout;
    for (const MenuVariants &variant : item.variants) {
        const QString label = variantLabel(variant);
        const std::optional<double> price = variant.price;
        auto *chip = new QPushButton(
            QStringLiteral("+ ") + label + QStringLiteral(" - ") + MoneyText::rupees(price.value_or(0)), row);
        chip->setObjectName(QStringLiteral("addVariant"));
        nameWhatItAdds(chip, dish, label);
        StyleRole::set(chip, Style::Role::outline);
        StyleRole::setTone(chip, Style::Tone::primary);
        connect(chip, &QPushButton::clicked, this,
                [this, item, label, price] { addAndClose(item, label, price); });
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    // The row is already installed on `row`, so adding the chips to `texts` places them below the
    // name and category.
    texts->addLayout(chips);
    return row;
}
