#pragma once
// The six frequently asked questions of the support page, each a collapsible card (collapsed at first) whose
// answer shows in a grey box below its question; several may be open at once.

#include <QWidget>

class SupportFaqList : public QWidget
{
    Q_OBJECT
public:
    explicit SupportFaqList(QWidget *parent = nullptr);
};
