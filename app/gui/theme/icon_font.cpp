#include "gui/theme/icon_font.h"

#include "platform/dev_log.h"

#include <QFile>

namespace IconFont
{

const QRawFont &rawFont()
{
    static const QRawFont font = [] {
        QFile file(QString::fromLatin1(resourcePath));
        if (!file.open(QIODevice::ReadOnly))
            devLog(QStringLiteral("⚠️ The icon font is missing from the resources"));
        // Unhinted outlines: the glyphs are filled as paths scaled to every size.
        return QRawFont(file.readAll(), designSize, QFont::PreferNoHinting);
    }();
    return font;
}

} // namespace IconFont
