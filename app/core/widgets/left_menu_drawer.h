/*
 * Declares a plain widget whose constructor sets up its whole look.
 */
#pragma once

#include <QWidget>

class LeftMenuDrawer : public QWidget
{
    Q_OBJECT

public:
    explicit LeftMenuDrawer(QWidget *parent = nullptr);
};
