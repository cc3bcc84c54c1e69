#pragma once
// The frame of every staff page (and of the customer pages that use it). At 1024 logical pixels and wider
// the side menu stands beside the page; below that an app bar with a menu button opens it in a drawer. The
// announcement strip sits above the page, the administrator's bottom bar below it. In customer mode the
// customer header stands in the app bar and there is no side menu, drawer or bottom bar.
//
// Back (the Back key or Alt+Left, or backRequested()) runs the page's own onBack when it has one, else pops
// the page; with nothing to pop a staff member goes home, and on the administrator's dashboard a second
// press within 2 s leaves the application.

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;
class QHBoxLayout;
class SideDrawer;

class AppScaffold : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QWidget *appBar = nullptr; // replaces the built-in app bar at every width
        QColor backgroundColour;
        QWidget *bottomNavigationBar = nullptr; // replaces the built-in bottom bar (an empty widget hides it)
        bool isShowAppBar = true;
        // Builds what stands left of the page in the wide layout (instead of the side menu); called the
        // first time the frame is wide, so a frame that stays narrow never builds it.
        std::function<QWidget *()> leftSideWidget;
        std::optional<bool> showBackButton; // handed to the header in the built-in app bar
        std::function<void()> onBack;       // replaces the pop of a back request (a page that may ask first)
    };
    AppScaffold(QWidget *body, Options options, QWidget *parent = nullptr);
    explicit AppScaffold(QWidget *body, QWidget *parent = nullptr) : AppScaffold(body, Options(), parent) {}

    static constexpr int kWideMinWidth = 1024;
    static constexpr qint64 kExitWindowMs = 2000;

    bool isWide() const { return _wide; }
    bool isCustomerMode() const { return _customer; }
    bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();

    // The pop request of the page.
    void handleBackRequest();

    // The header of the guest pages (customer mode), built by the guest feature; none until installed.
    static void setGuestHeader(std::function<QWidget *(QWidget *parent)> factory);
    // What closes the application on the second back press (tests replace it).
    static void setExitAction(std::function<void()> action);
    // Runs that action (other shells with their own back handling close the application through it).
    static void exitApplication();
    static void resetLastBackPress();

protected:
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutFor(bool wide);
    QWidget *builtInAppBar();
    void showExitHint();

    QPointer<QWidget> _body;
    Options _options;
    bool _wide = false;
    bool _customer = false;
    bool _laidOut = false;
    QVBoxLayout *_column;
    QHBoxLayout *_row;
    QPointer<QWidget> _appBar;
    QPointer<QWidget> _side;
    SideDrawer *_drawer;
    QWidget *_bottom = nullptr;
};
