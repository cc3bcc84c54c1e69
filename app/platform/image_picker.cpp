#include "platform/image_picker.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

QCoro::Task<std::optional<QString>> DesktopImagePicker::pickImage(int quality)
{
    Q_UNUSED(quality)
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                     QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                     QStringLiteral("Images (*.png *.jpg *.jpeg)"));
    if (path.isEmpty())
        co_return std::nullopt;
    co_return path;
}
