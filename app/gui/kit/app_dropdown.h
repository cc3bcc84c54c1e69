#pragma once
// The form control for choosing one item from a list. Three presentations: a plain dropdown button; on the
// desktop layout a searchable field with a list that drops down beneath it; on narrow layouts a read-only
// field that opens a search sheet. The chosen item is reported only through onChanged: the owner sets the
// new value itself.
//
//   auto *unit = new AppDropdown<Unit>({.label = trKey("invUnit"), .items = units, .itemLabel = &Unit::name,
//                                       .onChanged = [this](const Unit &u) { setUnit(u); }});

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QFrame;
class DropdownListPanel;
class HoverWidget;

// The item-type-free part: it works on the items' texts and indices.
class AppDropdownBase : public QWidget
{
    Q_OBJECT
public:
    enum class Form { plain, mobileSearch, desktopSearch };

    struct Settings {
        QString label;
        QString hint;
        bool hasError = false;
        QString errorText;
        bool isDisabled = false;
        bool isSearchable = false;
        std::function<void()> onAddNew;
    };

    Form form() const { return _form; }
    bool isListOpen() const { return _panel != nullptr; }
    QLineEdit *searchField() const { return _field; }
    // Indices of the items the list shows now.
    QList<int> filteredIndices() const { return _filtered; }
    DropdownListPanel *listPanel() const { return _panel; }
    // Shows `errorText` under the field with the error border; an empty text clears both.
    void setError(const QString &errorText);

protected:
    AppDropdownBase(Settings settings, QWidget *parent);

    // Called by the typed control whenever the items or the value change.
    void setData(const QStringList &labels, int selectedIndex, const std::optional<QString> &valueText);
    virtual void choose(int index) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void build();
    QWidget *buildField();
    QWidget *buildPlain();
    QWidget *buildMobile();
    QWidget *buildDesktop();
    void restyle();
    void applyFieldStyle();
    void syncText();
    void onFieldChanged(const QString &text);
    void openOverlay();
    void removeOverlay();
    void placeOverlay();
    void pick(int index);
    void addNewFromList();
    void openMobileSearchDialog();
    void refreshPanel();
    // Esc closes the open list, the arrows open it and move its highlight, Return takes a row.
    bool listKeyPressed(int key);

    Settings _settings;
    Form _form = Form::plain;
    QStringList _labels;
    int _selectedIndex = -1;
    std::optional<QString> _valueText;
    QList<int> _filtered;

    QWidget *_fieldHost = nullptr;
    QComboBox *_combo = nullptr;
    QLineEdit *_field = nullptr;
    QToolButton *_arrow = nullptr;
    HoverWidget *_mobileField = nullptr;
    QLabel *_mobileText = nullptr;
    QLabel *_error = nullptr;
    QPointer<DropdownListPanel> _panel;
    bool _built = false;
    bool _pickingByKey = false;
};

template <class T> class AppDropdown : public AppDropdownBase
{
public:
    struct Options {
        QString label;
        QString hint;
        std::optional<T> value;
        QList<T> items;
        std::function<QString(const T &)> itemLabel;
        std::function<void(const T &)> onChanged;
        bool hasError = false;
        QString errorText;
        bool isDisabled = false;
        bool isSearchable = false;
        std::function<void()> onAddNew;
    };

    explicit AppDropdown(Options options, QWidget *parent = nullptr)
        : AppDropdownBase({options.label, options.hint, options.hasError, options.errorText,
                           options.isDisabled, options.isSearchable, options.onAddNew},
                          parent),
          _value(std::move(options.value)), _items(std::move(options.items)),
          _itemLabel(std::move(options.itemLabel)), _onChanged(std::move(options.onChanged))
    {
        push();
    }

    // The owner's new value and items, as after a rebuild.
    void setValue(std::optional<T> value)
    {
        _value = std::move(value);
        push();
    }
    void setItems(QList<T> items)
    {
        _items = std::move(items);
        push();
    }
    const std::optional<T> &value() const { return _value; }

protected:
    void choose(int index) override
    {
        if (index >= 0 && index < _items.size() && _onChanged)
            _onChanged(_items[index]);
    }

private:
    void push()
    {
        QStringList labels;
        int selected = -1;
        for (int i = 0; i < _items.size(); ++i) {
            labels << _itemLabel(_items[i]);
            if (selected < 0 && _value && _items[i] == *_value)
                selected = i;
        }
        setData(labels, selected, _value ? std::optional<QString>(_itemLabel(*_value)) : std::nullopt);
    }

    std::optional<T> _value;
    QList<T> _items;
    std::function<QString(const T &)> _itemLabel;
    std::function<void(const T &)> _onChanged;
};
