#pragma once
// Navigation: named routes with bindings, a page stack, modal dialogs, bottom sheets and one floating
// snackbar, all drawn inside one root widget.
//
//   Navigator::instance().addRoute({"/login", [] { return new LoginScreen; }, [] { Get::put(new
//   AuthController); }}); Navigator::instance().offAll("/login"); QVariant r = co_await
//   Navigator::instance().dialog(new ConfirmationDialog(...), {.dismissible = true});
//
// A route's binding runs before its page is built; the non-permanent services it registers are removed when
// the page leaves the stack.
//
// A language switch (Translator::localeChanged) builds the pages of the stack anew from their routes, so
// every text is looked up again: the shown page at once, each page below when it shows again. Bindings do not
// run again, so the route's services, the stack and each page's arguments stay; a page that implements
// PageViewState hands its view to its successor. Open dialogs and sheets opened from a builder are built anew
// the same way (same handle, new content); one opened with ready-made content keeps its texts.
//
// Dialogs, sheets and the layers a page draws over itself (a side drawer, announced with layerOpened) behave
// alike for every caller:
// - Esc cancels the top one: a dialog presses its own cancel button when it marks one (markCancelButton),
//   else it closes with a null result; a layer runs the cancel it was announced with. A control inside it
//   that uses Esc itself (an open list) gets it first. A dialog opened with closesOnEscape false (a progress
//   overlay, a notice the user must answer) keeps Esc from what lies beneath and stays open.
// - A tap on the barrier closes a dismissible dialog. A content that marks its visible part (markSurface)
//   counts only that part as inside, so the veil beside a sheet narrower than the window closes it too.
// - A dialog, layer or page (going back) that closes swallows the rest of the click that closed it: the
//   release of a press that closed it and the second click of a double click never reach what lay beneath.
//   So does a page that replaces another and a dialog that opens: the rest of the click in progress never
//   reaches the new page (a Save that went back never presses the Add button that took its place) or the new
//   dialog.

#include <QColor>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <functional>
#include <qcorotask.h>

class QToolButton;

class QWidget;
class QTimer;
class QKeyEvent;
class QLabel;
class QStackedLayout;

struct RouteDefinition {
    QString name;
    std::function<QWidget *()> page;
    std::function<void()> binding; // may be empty
};

// Builds a dialog's content; run again after a language switch while the dialog is open.
using DialogBuilder = std::function<QWidget *()>;

struct DialogOptions {
    QColor barrierColor = QColor(0, 0, 0, 138);
    bool dismissible = true;    // a tap on the barrier closes the dialog with a null result
    QString name;               // lets callers find or close a particular dialog
    bool closesOnEscape = true; // Esc is the dialog's cancel; false for what has no cancel
};

enum class SnackPosition { Top, Bottom };

// One open dialog or bottom sheet; `closed` carries its result.
class DialogHandle : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QWidget *content() const { return _content; }
    QString name() const { return _name; }
    bool isOpen() const { return _open; }

Q_SIGNALS:
    void closed(const QVariant &result);

private:
    friend class Navigator;
    QPointer<QWidget> _content;
    QPointer<QWidget> _overlay;
    DialogBuilder _builder; // empty: the content cannot be built again
    QString _name;
    bool _open = true;
    bool _closesOnEscape = true;
};

class Navigator : public QObject
{
    Q_OBJECT
public:
    static Navigator &instance();
    Navigator();

    // The widget that holds pages and overlays. Created on demand when none is set.
    QWidget *root();
    void setRoot(QWidget *root);

    void addRoute(RouteDefinition route);
    bool hasRoute(const QString &name) const;

    // Page stack.
    QWidget *to(const QString &name, const QVariant &arguments = {});
    QWidget *off(const QString &name, const QVariant &arguments = {});
    QWidget *offAll(const QString &name, const QVariant &arguments = {});
    bool back(); // closes the top page when there is one below it
    QString currentRoute() const;
    QStringList routeStack() const;
    QVariant arguments() const;
    QWidget *currentPage() const;

    // Dialogs and bottom sheets: the navigator takes ownership of `content`. Given a builder instead, it
    // builds the content and builds it again after a language switch, so that an open dialog shows the new
    // language.
    DialogHandle *openDialog(QWidget *content, const DialogOptions &options = {});
    DialogHandle *openDialog(DialogBuilder build, const DialogOptions &options = {});
    DialogHandle *openBottomSheet(QWidget *content, const DialogOptions &options = {});
    DialogHandle *openBottomSheet(DialogBuilder build, const DialogOptions &options = {});
    QCoro::Task<QVariant> dialog(QWidget *content, DialogOptions options = {});
    QCoro::Task<QVariant> dialog(DialogBuilder build, DialogOptions options = {});
    QCoro::Task<QVariant> bottomSheet(QWidget *content, DialogOptions options = {});
    QCoro::Task<QVariant> bottomSheet(DialogBuilder build, DialogOptions options = {});
    // Closes the dialog that holds `content` (or, with null, the top one).
    void closeDialog(const QVariant &result = {}, QWidget *content = nullptr);
    void closeDialog(DialogHandle *handle, const QVariant &result = {});
    bool isDialogOpen() const { return !_dialogs.isEmpty(); }
    int dialogCount() const { return _dialogs.size(); }
    DialogHandle *topDialog() const { return _dialogs.isEmpty() ? nullptr : _dialogs.last(); }

    // The part of a dialog's content that is the dialog (its card, a sheet's panel): a tap beside it is a tap
    // on the barrier. Without a marked part the whole content counts.
    static void markSurface(QWidget *surface);
    // The button that Esc presses: the dialog's own cancel, when it does more than close the dialog.
    static void markCancelButton(QWidget *button);
    // A layer a page draws over itself (a side drawer) opened or closed: while open, Esc runs `cancel`,
    // unless a dialog is above it. Closing swallows the rest of the click that closed it, on the layer or on
    // its `veil` (a sibling shade, when the layer has one).
    void layerOpened(QWidget *layer, std::function<void()> cancel, QWidget *veil = nullptr);
    void layerClosed(QWidget *layer);
    // Cancels the top dialog or, with none, the top open layer, as Esc does. False when nothing is open.
    bool cancelTop();
    // A control taken away during its own click (an "Add" that turns into a counter) ends that click as a
    // closing dialog does: the second click of a double click reaches nothing, not what took its place or
    // lay beneath it.
    void controlRetired(QWidget *control);

    // The one floating snackbar: a new message replaces the shown one.
    void showSnackbar(const QString &message, int seconds = 3, SnackPosition position = SnackPosition::Top);
    void closeSnackbar();
    // The icon of the snackbar's close button. The program's look gives it; without one the button shows a
    // cross as text.
    void setSnackbarCloseIcon(const QIcon &icon);
    // The height of the pages' app bar: a snackbar at the top shows below it and leaves the bar in sight.
    void setSnackbarTopInset(int pixels);
    bool isSnackbarOpen() const;
    QString snackbarText() const;

    // Drops every page, dialog and route (tests).
    void reset();

Q_SIGNALS:
    void routeChanged(const QString &name);
    void dialogsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Page {
        QString name;
        QPointer<QWidget> widget;
        int scope = 0;
        QVariant arguments;
        bool stale = false; // built in an earlier language
    };

    QWidget *push(const QString &name, const QVariant &arguments);
    // Builds the page at `index` of the stack under its route scope (its binding has run).
    QWidget *build(int index, bool withBinding);
    void retranslate();
    void rebuild(int index);
    void rebuildDialog(DialogHandle *handle);
    QStackedLayout *stack() const;
    void dropPage(Page page);
    void showTop();
    DialogHandle *openOverlay(QWidget *content, const DialogOptions &options, bool sheet);
    DialogHandle *openBuiltOverlay(DialogBuilder build, const DialogOptions &options, bool sheet);
    void layoutOverlays();
    void layoutSnackbar();
    void watchApplication();
    QWidget *topLayer() const;
    bool escapeCancels(QObject *receiver);
    // Tab and Shift+Tab move the focus round the controls of the top dialog or layer, never out of it.
    bool tabStaysInTop(QObject *receiver, const QKeyEvent *key);
    // Return and Enter press the focused push or tool button, as Space does.
    bool returnPressesButton(QObject *receiver, const QKeyEvent *key);
    bool swallowsPointer(QObject *receiver, QEvent *event);
    // `closing` (a dialog's barrier, a layer) goes: when the click in progress began on it, the rest of that
    // click is swallowed. True when it began there.
    bool swallowRestOfClick(QWidget *closing);
    // A page or dialog takes the place of what the click in progress reached: its rest reaches nothing.
    void swallowClickInProgress();
    void armSwallow();

    struct Layer {
        QPointer<QWidget> widget;
        QPointer<QWidget> veil;
        std::function<void()> cancel;
    };
    // What the pointer did last in the window, and what of the click in progress is still to be swallowed.
    struct PointerTrail {
        quint64 lastTimestamp = 0;
        QPointer<QWidget> pressTarget; // the widget the last press reached first
        QEvent::Type lastType = QEvent::None;
        QPointF lastGlobal;
        bool buttonHeld = false;
        bool armed = false;           // a dialog or layer closed; a quick second click belongs to its click
        quint64 secondClickUntil = 0; // a press stamped up to this belongs to the click that closed it
        bool swallowRelease = false;  // the press of a swallowed click still waits for its release
    };

    QPointer<QWidget> _root;
    QPointer<QWidget> _pageHost;
    QHash<QString, RouteDefinition> _routes;
    QVector<Page> _pages;
    QVector<DialogHandle *> _dialogs;
    QVector<Layer> _layers;
    PointerTrail _pointer;
    bool _watchingApplication = false;
    QPointer<QWidget> _snackbar;
    QLabel *_snackbarLabel = nullptr;
    QTimer *_snackbarTimer = nullptr;
    QToolButton *_snackbarClose = nullptr;
    QIcon _snackbarCloseIcon;
    SnackPosition _snackbarPosition = SnackPosition::Top;
    int _snackbarTopInset = 0;
    int _nextScope = 1;
    int _building = -1; // the stack index of the page being built, whose arguments arguments() gives
};
