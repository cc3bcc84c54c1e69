#pragma once
// A page of the board that has two layouts: the mobile one below 1024 logical pixels of its own width, the
// desktop one from there, built again whenever the width crosses that line.

#include <QWidget>
#include <functional>

class LayoutByWidth : public QWidget
{
    Q_OBJECT
public:
    using Build = std::function<QWidget *(bool desktop, QWidget *parent)>;
    explicit LayoutByWidth(Build build, QWidget *parent = nullptr);

    bool isDesktop() const { return _desktop; }
    QWidget *current() const { return _current; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(bool desktop);

    Build _build;
    QWidget *_current = nullptr;
    bool _desktop = false;
};
