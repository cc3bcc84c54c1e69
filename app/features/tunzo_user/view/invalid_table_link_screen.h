#pragma once
// The page a damaged table link opens (a start-up `data` parameter that is empty or malformed): it says so
// and asks the guest to scan the table's QR code again. Nothing is loaded and nothing is sent.

#include <QWidget>

class InvalidTableLinkScreen : public QWidget
{
    Q_OBJECT
public:
    explicit InvalidTableLinkScreen(QWidget *parent = nullptr);
};
