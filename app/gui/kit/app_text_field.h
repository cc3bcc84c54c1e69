#pragma once
// The text field of the forms: a caption with an optional required star above an outlined, filled field
// with hint, icons, error line and keyboard settings chosen by the owner.

#include "gui/kit/text_input_formatter.h"
#include "gui/theme/app_icons.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QFrame;

// decimal: a number with a decimal point and no sign; signedDecimal: the same with a sign.
enum class KeyboardType { text, number, phone, emailAddress, url, signedDecimal, decimal };
enum class TextCapitalization { none, words, sentences, characters };

class AppTextField : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString label;
        bool isRequired = false;
        QString hint;
        QString errorText;
        bool hasError = false;
        std::optional<AppIcon> prefixIcon;
        std::optional<AppIcon> suffixIcon;
        QColor suffixIconColour = QColor(Qt::black);
        QWidget *suffixWidget = nullptr;
        KeyboardType keyboardType = KeyboardType::text;
        std::optional<int> maxLength;
        QList<TextInputFormatter> inputFormatters;
        bool capitalizeFirstLetter = false;
        TextCapitalization textCapitalization = TextCapitalization::none;
        bool autocorrect = true;
        bool enableSuggestions = true;
        bool autofocus = false;
        bool readOnly = false;
        QString initialText;
        std::function<void(const QString &)> onChanged;
        std::function<void()> onEditingComplete;
        std::function<void()> onTap;
    };
    explicit AppTextField(Options options, QWidget *parent = nullptr);

    // The height of the field's box and the gap between the caption and the box: a drop-down or combo box in
    // the same form row takes both, so captions and boxes line up.
    static constexpr int kFieldHeight = 44;
    static int captionGap();

    QLineEdit *lineEdit() const { return _edit; }
    QString text() const;
    void setText(const QString &text);
    void setErrorText(const QString &errorText, bool hasError);
    bool isMasked() const;
    bool hasSuffix() const { return _hasSuffix; }
    // The input rules in force: the owner's list, with the first-letter rule appended last when asked for.
    QList<TextInputFormatter> effectiveFormatters() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFormatters();
    void restyle();

    Options _options;
    QLineEdit *_edit;
    QFrame *_box;
    QLabel *_error;
    TextEditingValue _lastValue;
    bool _hasSuffix = false;
    bool _applying = false;
};
