#pragma once
// The base button of the forms: a centred caption on a rounded fill with an optional icon at the right end.
// While hovered it grows to 102 % and glows in its fill colour. It looks the same with or without an action;
// without one a press does nothing.

#include "gui/theme/app_icons.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

class HoverLift;

struct ButtonSide {
    QColor colour;
    qreal width = 1.0;
};

class RoundedButton : public QAbstractButton
{
    Q_OBJECT
public:
    struct Options {
        QString text;
        std::function<void()> onPressed;
        int height = 48;
        QColor backgroundColour;
        QColor foregroundColour;
        std::optional<ButtonSide> side;
        std::optional<QFont> textFont;
        std::optional<AppIcon> icon;
        std::optional<int> borderRadius; // 10 when absent
        std::optional<int> width;        // 200 on a desktop-wide window, else the full width
    };
    explicit RoundedButton(Options options, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    bool hasAction() const { return bool(_options.onPressed); }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    Options _options;
    HoverLift *_hover;
};

// The filled main action: height 48, brand fill (or the given colour), white caption.
class PrimaryButton : public RoundedButton
{
    Q_OBJECT
public:
    PrimaryButton(const QString &text, std::function<void()> onPressed, QColor backgroundColour = {},
                  std::optional<int> width = std::nullopt, QWidget *parent = nullptr);
};

// The outlined "Clear" button: transparent, brand-coloured caption, 2-pixel green outline.
class OutlinedPrimaryButton : public RoundedButton
{
    Q_OBJECT
public:
    explicit OutlinedPrimaryButton(std::function<void()> onPressed, QWidget *parent = nullptr);
};
