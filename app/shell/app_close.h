#pragma once
// The application's own close, whoever asks for it: the user closing the main window, or the program
// quitting (the page frame's second back press, QCoreApplication::quit()). Once per run it runs the
// clean-exit steps (CleanExit: the local store's checkpoint, the settings flush) and then, with an update
// ready, that update's silent install, which ends the process.
//
//   AppClose *close = AppClose::of(root);
//   if (close->request([] { /* ask for the close again */ }))
//       … the main window may close now

#include <QObject>
#include <functional>

class QWidget;

class AppClose : public QObject
{
    Q_OBJECT
public:
    // Lives as long as `root`, the application's root view; the steps also run when the program quits.
    explicit AppClose(QWidget *root);
    // The close of `root`, or null.
    static AppClose *of(const QWidget *root);

    // The main window is asked to close. True when it may close now; false while an update's installer is
    // being started: that ends the process, or, when it cannot start, `closeAfterAll` is called so the
    // window is closed (and this answers true from then on).
    bool request(std::function<void()> closeAfterAll);

private:
    void runCleanExit();

    bool _cleaned = false;
    bool _approved = false;
};
