#pragma once
// The content of the blocking loading dialog: a busy indicator and an optional line of text.

#include <QWidget>

class LoadingView : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingView(const QString &text = {}, QWidget *parent = nullptr);
};
