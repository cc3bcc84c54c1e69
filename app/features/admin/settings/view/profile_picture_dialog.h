#pragma once
// The logo dialog: the shared image field in single-image mode ("Profile Logo"), showing the current logo;
// picking an image replaces it (a second pick is refused while a picked file is shown), removing the shown
// image empties both lists, and "Save Logo" uploads a picked logo. It expects a registered
// AdminProfileController and, on opening, drops any picked but unsaved file and keeps only the current logo
// address.
//
//   auto *dialog = new ProfilePictureDialog(window());
//   dialog->setAttribute(Qt::WA_DeleteOnClose);
//   dialog->open();

#include <QDialog>
#include <QPointer>
#include <qcorotask.h>

class AdminProfileController;
class CustomImagePicker;

class ProfilePictureDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProfilePictureDialog(QWidget *parent = nullptr);

    // A tap on the image field's pick bar: picks an image into the controller's logo files.
    QCoro::Task<void> pickLogo();
    // Uploads a picked file (closing once it succeeded), closes at once otherwise; with nothing shown it
    // clears the controller's logo address without sending anything.
    QCoro::Task<void> saveLogo();

    CustomImagePicker *imageField() const { return _picker; }

private:
    QPointer<AdminProfileController> _controller;
    CustomImagePicker *_picker = nullptr;
};
