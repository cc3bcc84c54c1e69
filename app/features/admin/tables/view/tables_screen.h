#pragma once
// The tables route page: the page frame without a back button around TablesDesktop when the window is at
// least 1024 logical pixels wide, else TablesMobile. The choice follows the window's width.

#include <QPointer>
#include <QWidget>

class TablesResponsiveBody : public QWidget
{
    Q_OBJECT
public:
    explicit TablesResponsiveBody(QWidget *parent = nullptr);
    QWidget *shown() const { return _shown; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose();

    QPointer<QWidget> _shown;
    bool _desktop = false;
};

class TablesScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TablesScreen(QWidget *parent = nullptr);
};
