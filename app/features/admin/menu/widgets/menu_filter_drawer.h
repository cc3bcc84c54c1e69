#pragma once
// The menu's filter sheet: the sections ("Category", "Availability") on the left, the chosen section's
// options on the right. A tap on an option filters the menu at once (one choice per section; tapping the
// chosen one again clears it). The desktop page shows it as a sliding panel, the mobile page as its drawer.

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <functional>
#include <vector>

class AppMenuController;
class QVBoxLayout;

class MenuFilterDrawer : public QWidget
{
    Q_OBJECT
public:
    // `onClose` runs when the close button is pressed.
    MenuFilterDrawer(AppMenuController *controller, std::function<void()> onClose, QWidget *parent = nullptr);

    // 260 on a window of 1024 or more; otherwise 65 % of the window, kept between 220 and 260.
    static int widthFor(int windowWidth);

private:
    static constexpr int kCloseIconSize = 20;
    static constexpr int kRadioMarkSize = 18;

    void rebuild();
    void rebuildSections();
    void rebuildOptions();
    QWidget *optionRow(const QString &name, const QString &text, bool on, std::optional<int> count,
                       std::function<void()> onTap);

    QPointer<AppMenuController> _controller;
    QVBoxLayout *_sections;
    QVBoxLayout *_options;
    std::vector<QPropertyNotifier> _watchers;
};
