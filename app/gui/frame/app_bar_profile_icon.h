#pragma once
// The account menu of the admin header: a person icon with a live-connection dot (green and pulsing while the
// staff socket is connected, steady red otherwise) and the entries Profile, Contact Support and Logout.

#include "gui/frame/header_icon_button.h"

#include <QProperty>

class QVariantAnimation;

class AppBarProfileIcon : public HeaderIconButton
{
    Q_OBJECT
public:
    enum MenuValue { profile = 1, contactSupport = 2, logout = 4 };

    explicit AppBarProfileIcon(QWidget *parent = nullptr);

    bool isConnected() const { return _connected; }
    void select(MenuValue value);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void fill(QMenu *menu);

    QVariantAnimation *_animationController;
    bool _connected = false;
    QPropertyNotifier _connectionNotifier;
};
