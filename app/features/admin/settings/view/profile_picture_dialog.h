#pragma once
// The logo dialog: shows the current logo, lets the user pick a new one or remove the shown one, and uploads
// a picked logo with "Save Logo". It expects a registered AdminProfileController and, on opening, drops any
// picked but unsaved file and keeps only the current logo address.
//
//   auto *dialog = new ProfilePictureDialog(window());
//   dialog->setAttribute(Qt::WA_DeleteOnClose);
//   dialog->open();

#include <QDialog>
#include <QPointer>
#include <qcorotask.h>

class AdminProfileController;
class LogoAvatar;
class QPushButton;

class ProfilePictureDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProfilePictureDialog(QWidget *parent = nullptr);

    // Picks an image into the controller's logo files.
    QCoro::Task<void> pickLogo();
    // Empties the kept address and the picked file.
    void removeLogo();
    // Uploads a picked file (closing once it succeeded), closes at once otherwise; with nothing shown it
    // clears the controller's logo address without sending anything.
    QCoro::Task<void> saveLogo();

private:
    void refresh();

    QPointer<AdminProfileController> _controller;
    LogoAvatar *_preview;
    QPushButton *_remove;
};
