#pragma once
// The small single-line input of the staff screens' search boxes and short inputs: a dense outlined field
// with a hint, a label inside the border or above it, optional prefix and suffix, an optional fixed height
// and a clear button that shows while there is text. The text lives in the caller's text controller when
// one is attached, otherwise in the field's own.
//
//   auto *search = new CompactTextField({.hintText = "Search", .showClearButton = true,
//                                        .onChanged = [&](const QString &text) { filter(text); }});
//   search->setController(&bill->searchController); // any object with text(), setText() and textChanged

#include "gui/kit/app_text_field.h"

#include <QColor>
#include <QFrame>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

class CompactTextField : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString label; // above the box with showLabelAbove, else inside the border
        QString hintText;
        // number: digits with one decimal point (never below 0); phone: digits only.
        KeyboardType keyboardType = KeyboardType::text;
        std::optional<int> maxLength; // no counter is shown
        QString prefixText;
        QWidget *prefixIcon = nullptr; // taken over by the field
        QWidget *suffixIcon = nullptr; // taken over; the clear button stands in its place while shown
        std::optional<QColor> fillColor;
        bool showLabelAbove = false;
        std::optional<int> height; // exact height of the box, without inner top and bottom spacing
        std::function<void(const QString &)> onChanged; // every edit by the user, and "" on clear
        bool showClearButton = false;
    };

    explicit CompactTextField(Options options, QWidget *parent = nullptr);

    // The 18 px grey search icon of the search boxes, for `prefixIcon`.
    static QWidget *searchIcon();

    // Attaches the caller's text controller (null: back to the field's own text, which kept its value).
    // The caller keeps owning it; the previous controller is no longer followed.
    template <class Controller> void setController(Controller *controller)
    {
        if (static_cast<QObject *>(controller) == _controller.data())
            return;
        detachController();
        if (!controller) {
            showText(_ownText);
            return;
        }
        _controller = controller;
        _pushToController = [controller](const QString &text) { controller->setText(text); };
        _controllerLink = connect(controller, &Controller::textChanged, this,
                                  [this](const QString &text) { showText(text); });
        _controllerGone = connect(controller, &QObject::destroyed, this, [this] { detachController(); });
        showText(controller->text());
    }

    QString text() const;
    // Sets the text of the effective controller.
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return _edit; }
    QToolButton *clearButton() const { return _clear; }
    QFrame *box() const { return _box; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void detachController();
    void showText(const QString &text);
    void onTextChanged(const QString &text);
    void onEdited(const QString &text);
    void updateTrailing();
    void restyle(bool focused);

    Options _options;
    QFrame *_box;
    QLabel *_innerLabel = nullptr;
    QLineEdit *_edit;
    QToolButton *_clear;
    QString _ownText;
    QPointer<QObject> _controller;
    std::function<void(const QString &)> _pushToController;
    QMetaObject::Connection _controllerLink;
    QMetaObject::Connection _controllerGone;
};
