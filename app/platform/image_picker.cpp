#include "platform/image_picker.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace
{

QString imagesFilter()
{
    return QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.tif *.tiff *.apng)");
}

QString picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace

QCoro::Task<QStringList> ImagePicker::pickImages()
{
    const std::optional<QString> path = co_await pickImage(85);
    co_return path ? QStringList{*path} : QStringList();
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::pickImage(int quality)
{
    Q_UNUSED(quality)
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                      picturesFolder(), imagesFilter());
    if (path.isEmpty())
        co_return std::nullopt;
    co_return path;
}

QCoro::Task<QStringList> DesktopImagePicker::pickImages()
{
    co_return QFileDialog::getOpenFileNames(QApplication::activeWindow(), QString(), picturesFolder(),
                                            imagesFilter());
}
