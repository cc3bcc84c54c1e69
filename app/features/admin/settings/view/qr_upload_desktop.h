#pragma once
// The payment settings form: the UPI id and GST number fields and the charge rows of the settings controller.
// Embedded in the desktop settings panel (whose header Save saves it) or inside the narrow payment page.

#include <QWidget>

class QVBoxLayout;
class AdminProfileController;

class QrUploadDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit QrUploadDesktop(bool embedded = true, QWidget *parent = nullptr);

private:
    void rebuildCharges();

    AdminProfileController &_controller;
    QWidget *_charges = nullptr;
    QVBoxLayout *_layout;
};
