#pragma once
// The base of a form route page whose fields live in a long-lived controller (menu item, category): the
// form is reset a moment after the last page of it was left, unless it opens again first (so a reopened form
// is never cleared under the user), and the page goes back when the controller reports the form done.
//
//   AddMenuScreen::AddMenuScreen() : FormRoutePage(controller, "menuFormReset", [c] { c->resetController();
//   }) { ...; backWhen(controller, &AppMenuController::formDone); }

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class FormRoutePage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kResetDelayMs = 300;

    ~FormRoutePage() override;

protected:
    FormRoutePage(QObject *controller, QString resetName, std::function<void()> reset,
                  QWidget *parent = nullptr);

    // Goes back when `signal` of `sender` fires while this page is the one on top.
    template <class Sender, class Signal> void backWhen(Sender *sender, Signal signal)
    {
        connect(sender, signal, this, &FormRoutePage::leaveIfOnTop);
    }

private:
    void leaveIfOnTop();

    QPointer<QObject> _controller;
    QString _resetName;
    std::function<void()> _reset;
};
