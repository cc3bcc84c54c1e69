#pragma once
// The staff accounts screen: inside the settings panel (`embedded`) always the wide list; as a page the wide
// list from 1024 logical pixels on, the narrow one below. It registers the staff controller when none is
// registered and removes the one it registered when it goes away.

#include <QWidget>

class WaitersScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WaitersScreen(bool embedded = false, QWidget *parent = nullptr);
    ~WaitersScreen() override;

private:
    bool _registeredController = false;
};
