#pragma once
// A field of the sign-in and recovery forms: a caption above an outlined box with a leading icon, the
// line edit and, for passwords, an eye button that shows and hides the characters. The box, its
// background and the icon take the accent colour while the field has the keyboard focus.

#include "gui/theme/app_icons.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class QFrame;

class AuthTextField : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString objectName; // given to the line edit; the eye button gets objectName + "Visibility"
        QString caption;
        QString hint;
        // Draws the leading icon in a colour at a size; none leaves the icon out.
        std::function<QPixmap(const QColor &colour, int size)> icon;
        bool password = false;
    };
    explicit AuthTextField(const Options &options, QWidget *parent = nullptr);

    // Leading icons: one of the interface's glyphs, and the padlock.
    static std::function<QPixmap(const QColor &, int)> glyph(AppIcon icon);
    static std::function<QPixmap(const QColor &, int)> padlock();
    // The eye of the visibility button: open while the characters show.
    static QPixmap eye(bool open, const QColor &colour, int size);

    QLineEdit *lineEdit() const { return _edit; }
    QToolButton *visibilityButton() const { return _eye; }
    bool hasFocusLook() const { return _focused; }
    // Shows the characters in clear when true (password fields only).
    void setRevealed(bool revealed);

Q_SIGNALS:
    void visibilityToggled();
    // Enter in the field.
    void submitted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restyle();

    Options _options;
    QFrame *_box;
    QLabel *_icon;
    QLineEdit *_edit;
    QToolButton *_eye = nullptr;
    bool _focused = false;
};
