#pragma once
// The white rounded card of the settings pages, with or without a thin border; its content goes into
// `layout()`.

#include <QFrame>

class QVBoxLayout;

class SettingsCard : public QFrame
{
    Q_OBJECT
public:
    explicit SettingsCard(bool bordered = true, QWidget *parent = nullptr);
    QVBoxLayout *content() const { return _content; }

private:
    QVBoxLayout *_content;
};
