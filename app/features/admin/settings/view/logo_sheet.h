#pragma once
// The narrow logo sheet: "Upload Image" with a close button and two choices, a picture from the gallery or a
// new photo from the camera. Either choice closes the sheet, then the chosen image becomes the settings
// controller's one logo file and is uploaded (the upload reports its own outcome). A cancelled choice and a
// file that cannot be read change nothing. Where the device has no camera, "Take Photo" is disabled and
// says why.
//
//   LogoSheet::open();

#include <QWidget>
#include <qcorotask.h>

class LogoSheet : public QWidget
{
    Q_OBJECT
public:
    enum class Source { gallery, camera };

    explicit LogoSheet(QWidget *parent = nullptr);

    // Opens the sheet at the foot of the window.
    static void open();
    // Takes an image from `source` and uploads it as the restaurant logo.
    static QCoro::Task<void> uploadFrom(Source source);
};
