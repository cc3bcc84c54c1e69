#include "features/admin/tables/widgets/table_image_picker.h"

#include "platform/navigator.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <stdexcept>

namespace TableImagePicker
{

QCoro::Task<std::optional<PickedImage>> pickImage()
{
    const QString path =
        QFileDialog::getOpenFileName(Navigator::instance().root(), QString(), QString(),
                                     QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.webp)"));
    if (path.isEmpty())
        co_return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The picked image cannot be read");
    const QByteArray bytes = file.readAll();
    co_return PickedImage{path, QFileInfo(path).fileName(), bytes.size(), bytes};
}

} // namespace TableImagePicker
