#pragma once
// The settings page: the sidebar and panels on a window at least 1024 pixels wide, the menu of settings
// pages on a narrower one, or "No User Found" when nobody is signed in. It follows the width, the signed-in
// account and the language at once.

#include <QWidget>

class SettingScreen : public QWidget
{
    Q_OBJECT
public:
    explicit SettingScreen(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Shown { none, noUser, desktop, mobile };
    void rebuild(bool force);

    QWidget *_holder;
    QWidget *_content = nullptr;
    Shown _shown = Shown::none;
};
