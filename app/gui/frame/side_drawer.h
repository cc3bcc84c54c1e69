#pragma once
// The staff side menu as a drawer over a page: a dimming shade over the whole host and the menu along the
// host's left edge, its full height. A tap on the shade, a chosen entry or close() hides both; while open
// they follow the host's size. The shade and the menu are built on the first opening.
//
//   auto *drawer = new SideDrawer(page, QStringLiteral("pageDrawer"));
//   connect(menuButton, &QToolButton::clicked, drawer, &SideDrawer::open);

#include <QObject>
#include <QPointer>

class QWidget;

class SideDrawer : public QObject
{
    Q_OBJECT
public:
    // Owned by `host`; the menu takes `menuName` as its object name.
    SideDrawer(QWidget *host, QString menuName);

    void open();
    void close();
    bool isOpen() const;
    // The menu once built, else null.
    QWidget *menu() const { return _menu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *_host;
    QString _menuName;
    QPointer<QWidget> _shade;
    QPointer<QWidget> _menu;
};
