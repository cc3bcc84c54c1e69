#pragma once
// The loyalty programme page: a switch between the programme tab and the customers tab, with a spinner while
// the programme loads and nothing is shown yet. Embedded in the desktop settings panel it is the body only;
// as a page of its own it has the page frame, the sub-page app bar and its own scrolling. The first build
// registers the loyalty controller when none is; that controller then goes with the page that shows the
// screen, as one registered by a route's binding goes with its route.

#include <QWidget>

class LoyaltyController;
class QPushButton;
class QVBoxLayout;

class LoyaltyScreen : public QWidget
{
    Q_OBJECT
public:
    explicit LoyaltyScreen(bool embedded = false, QWidget *parent = nullptr);

    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);

    // The full page of the narrow settings menu.
    static QWidget *page();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showTab();

    bool _registersController; // no controller was registered: this screen's first build registers one
    LoyaltyController &_controller;
    int _tabIndex = 0;
    QList<QPushButton *> _tabs;
    QVBoxLayout *_body;
    QWidget *_current = nullptr;
};
