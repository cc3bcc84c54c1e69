/*
 * Lets the user choose one item by its text and index, through a combo box, a text field with a
 * floating list, or a tappable field that opens a bottom sheet. The first setData call builds the
 * one form that fits the settings and the layout; later calls refresh its widgets. A choice ends
 * in choose, whose override tells the owner, and the owner answers with new data through setData.
 * In the desktop form _filtered holds the label indices on offer, and a non-null _panel means the
 * list is open.
 */
#include "gui/kit/app_dropdown.h"

#include "core/utils/string_extensions.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/dropdown_filter.h"
#include "gui/kit/dropdown_list_panel.h"
#include "gui/kit/field_caption.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/search_dropdown_sheet.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <qcorotask.h>

namespace
{

// A screen reader reads the field by the caption above it, or by its hint where it has none.
QString readerName(const QString &label, const QString &hint)
{
    return StringExtensions::isNotNullEmptyOrWhitespace(label) ? label.trimmed() : hint;
}

// Parameters are taken by value because the coroutine outlives the call that starts it. The
// dropdown may be destroyed while the sheet is open, so self is checked after the wait and before
// choose, whose lambda holds a plain this. An invalid result means no choice was made.
QCoro::Task<> runMobileSheet(QPointer<AppDropdownBase> self, QStringList labels, int selected,
                             std::function<void()> onAddNew, std::function<void(int)> choose)
{
    const QVariant result = co_await Navigator::instance().bottomSheet(
        new SearchDropdownSheet(labels, selected, std::move(onAddNew)));
    if (!self || !result.isValid())
        co_return;
    choose(result.toInt());
}

} // namespace

// Only stores the settings. The labels come from the derived class, whose constructor calls
// setData once its own members exist, and that call builds the widgets.
AppDropdownBase::AppDropdownBase(Settings settings, QWidget *parent)
    : QWidget(parent), _settings(std::move(settings))
{
    setObjectName(QStringLiteral("appDropdown"));
}

// A value may be missing from the items: selectedIndex is then -1 while valueText is still set, so
// the combo box shows its hint and the search forms show the value's text. The filter restarts
// before the panel is refreshed, since indices kept from a longer old list would run past the new
// labels.
void AppDropdownBase::setData(const QStringList &labels, int selectedIndex,
                              const std::optional<QString> &valueText)
{
    _labels = labels;
    _selectedIndex = selectedIndex;
    _valueText = valueText;
    _filtered = DropdownFilter::matching(_labels, QString());
    if (!_built) {
        build();
        return;
    }
    // clear drops the current index, so it is set again after the items are in. No choice is
    // reported, because activated fires only for user actions.
    if (_combo) {
        _combo->clear();
        for (const QString &l : _labels)
            _combo->addItem(l.toUpper());
        _combo->setCurrentIndex(_selectedIndex);
    }
    if (_mobileText) {
        _mobileText->setText(_valueText.value_or(_settings.hint));
        StyleRole::set(_mobileText, _valueText ? Style::Role::body : Style::Role::placeholder);
    }
    if (_field) {
        syncText();
        refreshPanel();
    }
}

void AppDropdownBase::build()
{
    _built = true;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (StringExtensions::isNotNullEmptyOrWhitespace(_settings.label)) {
        column->addWidget(FieldCaption::make(_settings.label, true, this));
        column->addSpacing(AppTextField::captionGap());
    }
    _fieldHost = buildField();
    column->addWidget(_fieldHost);
    _error = new QLabel(_settings.errorText, this);
    _error->setObjectName(QStringLiteral("dropdownError"));
    _error->setContentsMargins(0, Spacing::s1, 0, 0);
    _error->setTextFormat(Qt::PlainText);
    _error->setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(_error, Style::Role::error);
    _error->setVisible(!_settings.errorText.isEmpty());
    column->addWidget(_error);
}

// The form is chosen once, at the first setData, and stays the same if the layout later changes.
// isSearchable is tested first, so a dropdown without search is a combo box on every layout.
QWidget *AppDropdownBase::buildField()
{
    if (!_settings.isSearchable) {
        _form = Form::plain;
        return buildPlain();
    }
    if (Helpers::isDesktop()) {
        _form = Form::desktopSearch;
        return buildDesktop();
    }
    _form = Form::mobileSearch;
    return buildMobile();
}

QWidget *AppDropdownBase::buildPlain()
{
    _combo = new QComboBox(this);
    _combo->setObjectName(QStringLiteral("dropdownCombo"));
    _combo->setFixedHeight(AppTextField::kFieldHeight);
    for (const QString &l : std::as_const(_labels))
        _combo->addItem(l.toUpper());
    _combo->setPlaceholderText(_settings.hint);
    _combo->setAccessibleName(readerName(_settings.label, _settings.hint));
    _combo->setCurrentIndex(_selectedIndex);
    _combo->setEnabled(!_settings.isDisabled);
    applyFieldStyle();
    connect(_combo, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            choose(index);
    });
    return _combo;
}

QWidget *AppDropdownBase::buildMobile()
{
    _mobileField = new HoverWidget(this);
    _mobileField->setObjectName(QStringLiteral("dropdownMobileField"));
    const QString name = readerName(_settings.label, _settings.hint);
    _mobileField->setAccessibleName(name.isEmpty() ? QStringLiteral("Dropdown") : name);
    _mobileField->setAttribute(Qt::WA_StyledBackground);
    _mobileField->setFixedHeight(AppTextField::kFieldHeight);
    applyFieldStyle();
    auto *row = new QHBoxLayout(_mobileField);
    row->setContentsMargins(Spacing::s3, 0, Spacing::s2, 0);
    _mobileText = new QLabel(_valueText.value_or(_settings.hint), _mobileField);
    _mobileText->setObjectName(QStringLiteral("dropdownMobileText"));
    _mobileText->setTextFormat(Qt::PlainText);
    _mobileText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StyleRole::set(_mobileText, _valueText ? Style::Role::body : Style::Role::placeholder);
    row->addWidget(_mobileText, 1);
    row->addWidget(new IconView(AppIcon::arrowDropDown, AppTheme::greyText, 24, _mobileField));
    _mobileField->setOnTap([this] {
        if (!_settings.isDisabled)
            openMobileSearchDialog();
    });
    return _mobileField;
}

QWidget *AppDropdownBase::buildDesktop()
{
    _field = new QLineEdit(this);
    _field->setObjectName(QStringLiteral("dropdownField"));
    _field->setFixedHeight(AppTextField::kFieldHeight);
    _field->setPlaceholderText(_settings.hint);
    _field->setAccessibleName(readerName(_settings.label, _settings.hint));
    _field->setReadOnly(_settings.isDisabled);
    applyFieldStyle();
    auto *arrow = _field->addAction(AppIcons::icon(AppIcon::arrowDropDown, AppTheme::greyText),
                                    QLineEdit::TrailingPosition);
    // The arrow opens the field's list: it is read by the field's name.
    arrow->setText(_field->accessibleName());
    const auto buttons = _field->findChildren<QToolButton *>();
    _arrow = buttons.isEmpty() ? nullptr : buttons.last();
    if (_arrow) {
        _arrow->setObjectName(QStringLiteral("dropdownArrow"));
        _arrow->setFocusPolicy(Qt::NoFocus);
    }
    // Taking the focus with the mouse reason keeps the FocusIn branch of eventFilter from opening
    // the list, so the arrow alone decides. On closing, the lost focus makes syncText replace a
    // half-typed query with the owner's value.
    connect(arrow, &QAction::triggered, this, [this] {
        if (_settings.isDisabled)
            return;
        if (isListOpen()) {
            _field->clearFocus();
            removeOverlay();
        } else {
            _field->setFocus(Qt::MouseFocusReason);
            openOverlay();
        }
    });
    connect(_field, &QLineEdit::textEdited, this, &AppDropdownBase::onFieldChanged);
    _field->installEventFilter(this);
    syncText();
    return _field;
}

void AppDropdownBase::applyFieldStyle()
{
    for (QWidget *field : {static_cast<QWidget *>(_combo), static_cast<QWidget *>(_field)}) {
        if (!field)
            continue;
        StyleRole::set(field, Style::Role::field);
        StyleRole::setState(field, Style::State::error, _settings.hasError);
    }
    if (_mobileField) {
        StyleRole::set(_mobileField, Style::Role::fieldBox);
        StyleRole::setState(_mobileField, Style::State::error, _settings.hasError);
    }
}

// The error state follows the text here, while the initial settings can ask for that state without
// a message.
void AppDropdownBase::setError(const QString &errorText)
{
    _settings.errorText = errorText;
    _settings.hasError = !errorText.isEmpty();
    if (_error) {
        _error->setText(errorText);
        _error->setVisible(!errorText.isEmpty());
    }
    applyFieldStyle();
}

void AppDropdownBase::restyle()
{
    if (!_field)
        return;
    const auto actions = _field->actions();
    if (!actions.isEmpty())
        actions.last()->setIcon(
            AppIcons::icon(isListOpen() ? AppIcon::arrowDropUp : AppIcon::arrowDropDown, AppTheme::greyText));
}

// Brings the field back to the owner's value. With no value the text is cleared only when the
// field lacks focus, so new data arriving while the user types does not wipe the query.
void AppDropdownBase::syncText()
{
    if (!_field)
        return;
    if (_valueText) {
        if (_field->text() != *_valueText)
            _field->setText(*_valueText);
    } else if (!_field->text().isEmpty() && !_field->hasFocus()) {
        _field->clear();
    }
}

void AppDropdownBase::onFieldChanged(const QString &text)
{
    _filtered = DropdownFilter::matching(_labels, text);
    refreshPanel();
    if (!isListOpen())
        openOverlay();
}

// Each row carries its position in _labels, not its row number: with _filtered {0, 2} the second
// row holds 2, the number pick and choose expect.
void AppDropdownBase::refreshPanel()
{
    if (!_panel)
        return;
    QList<DropdownListPanel::Row> rows;
    for (int index : std::as_const(_filtered))
        rows.append({index, _labels[index], index == _selectedIndex});
    _panel->setRows(rows);
    placeOverlay();
}

// The list is a child of the top-level window, so the layout around the field neither clips it nor
// makes room for it. A call with the list open does nothing, which lets focus, press and typing
// all ask for it.
void AppDropdownBase::openOverlay()
{
    if (isListOpen() || !_field)
        return;
    QWidget *host = window();
    _panel = new DropdownListPanel([this](int index) { pick(index); },
                                   _settings.onAddNew ? std::function<void()>([this] { addNewFromList(); })
                                                      : std::function<void()>(),
                                   host);
    refreshPanel();
    _panel->show();
    _panel->raise();
    // Taps anywhere outside the list close it and still reach what lies beneath.
    qApp->installEventFilter(this);
    restyle();
}

// deleteLater is needed because pick and addNewFromList can run inside the panel's own callback,
// so the panel must outlive the call. _panel is cleared before restyle, which reads it to turn the
// arrow down again.
void AppDropdownBase::removeOverlay()
{
    if (_panel) {
        _panel->hide();
        _panel->deleteLater();
        _panel = nullptr;
        qApp->removeEventFilter(this);
    }
    restyle();
}

// Puts the list 4 pixels under the field at the field's width: a field at (30, 100) sized 300 by
// 48 gives a list at (30, 152), 300 wide. The height is the panel's own.
void AppDropdownBase::placeOverlay()
{
    if (!_panel || !_field)
        return;
    QWidget *host = _panel->parentWidget();
    // A field not laid out yet counts as 400 by 45.
    const bool laidOut =
        _field->testAttribute(Qt::WA_WState_Created) && _field->width() > 0 && _field->isVisible();
    const QSize size = laidOut ? _field->size() : QSize(400, 45);
    const QPoint origin = laidOut ? _field->mapTo(host, QPoint(0, 0)) : QPoint(0, 0);
    _panel->setGeometry(origin.x(), origin.y() + size.height() + 4, size.width(), _panel->height());
    _panel->setVisible(!laidOut || _field->isVisible());
}

// The label is read before choose, because the owner may answer at once with setData and replace
// _labels. The owner must not delete the control inside that call, as the later steps still use
// members. When a mouse pick clears the focus, syncText restores the owner's value if the owner
// did not take the item.
void AppDropdownBase::pick(int index)
{
    const QString text = _labels.value(index);
    choose(index);
    if (_field) {
        _field->setText(text);
        // A pick by mouse leaves the field; one by Return keeps the keyboard where it was.
        if (!_pickingByKey)
            _field->clearFocus();
    }
    removeOverlay();
}

// The callback is copied and run last, after the list is closed and the focus dropped, so no
// member is read once the action starts.
void AppDropdownBase::addNewFromList()
{
    auto action = _settings.onAddNew;
    removeOverlay();
    if (_field)
        _field->clearFocus();
    if (action)
        action();
}

void AppDropdownBase::openMobileSearchDialog()
{
    runMobileSheet(QPointer<AppDropdownBase>(this), _labels, _selectedIndex, _settings.onAddNew,
                   [this](int index) { choose(index); });
}

// While the list is open the filter sits on both the application and the field, so an event for
// the field can pass here twice. Repeated openOverlay or syncText calls change nothing, and a
// handled key returns true, which stops the second pass.
bool AppDropdownBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _field) {
        switch (event->type()) {
        case QEvent::FocusIn: {
            // The window getting active again (or for the first time) hands the focus back without the user
            // asking for the list. A click focuses the field before its press arrives: a press on the field
            // opens the list below, and a press on the arrow leaves the choice to the arrow.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (!_settings.isDisabled && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::MouseFocusReason)
                openOverlay();
            break;
        }
        case QEvent::FocusOut:
            // Losing the focus keeps the list open.
            syncText();
            break;
        case QEvent::MouseButtonPress:
            if (!_settings.isDisabled)
                openOverlay();
            break;
        case QEvent::KeyPress:
            return listKeyPressed(static_cast<QKeyEvent *>(event)->key());
        default:
            break;
        }
        return false;
    }
    // isWidgetType guards the cast, because presses also reach window objects that are not
    // widgets. The arrow button is a child of the field, so a press on it is left to the arrow's
    // own action. Presses in another window keep the list open.
    if (_panel && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *target = static_cast<QWidget *>(watched);
        const bool onList = _panel == target || _panel->isAncestorOf(target);
        const bool onField = _field && (_field == target || _field->isAncestorOf(target));
        if (!onList && !onField && target->window() == _panel->window()) {
            if (_field)
                _field->clearFocus();
            removeOverlay();
        }
    }
    return false;
}

// True consumes the key. Escape and Return with a closed list return false, so they go on to the
// field. The first arrow key only opens the list; the next ones move the highlight.
bool AppDropdownBase::listKeyPressed(int key)
{
    if (_settings.isDisabled)
        return false;
    switch (key) {
    case Qt::Key_Escape:
        if (!isListOpen())
            return false;
        removeOverlay();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (!isListOpen())
            openOverlay();
        else
            _panel->moveHighlight(key == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!isListOpen())
            return false;
        // The highlighted row, else the one row the typed text leaves.
        _pickingByKey = true;
        if (!_panel->takeHighlighted() && _filtered.size() == 1)
            pick(_filtered.first());
        _pickingByKey = false;
        return true;
    default:
        return false;
    }
}

void AppDropdownBase::resizeEvent(QResizeEvent *)
{
    placeOverlay();
}
