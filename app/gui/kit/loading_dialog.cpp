/*
 * Builds a centred column on a translucent background: an animated image and, for a non-empty
 * text, a wrapped label below it. The movie starts in the constructor and belongs to the image
 * label, so it is deleted along with it. The picture comes from the built-in resources when it is
 * there, otherwise from a folder next to the program.
 */
#include "gui/kit/loading_dialog.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

QString LoadingDialog::loaderAssetPath()
{
    const QString resource = QStringLiteral(":/assets/icons/food_loader.gif");
    if (QFileInfo::exists(resource))
        return resource;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets/icons/food_loader.gif");
}

LoadingDialog::LoadingDialog(const QString &text, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadingDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("loadingImage"));
    image->setFixedSize(kImageSize, kImageSize);
    image->setAlignment(Qt::AlignCenter);
    auto *movie = new QMovie(loaderAssetPath(), QByteArray(), image);
    // Frames are scaled to the label's fixed size, so the file's own size does not matter.
    movie->setScaledSize(QSize(kImageSize, kImageSize));
    image->setMovie(movie);
    movie->start();
    column->addWidget(image, 0, Qt::AlignHCenter);
    if (!text.isEmpty()) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("loadingText"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
        StyleRole::set(label, Style::Role::onPrimary);
        column->addWidget(label);
    }
}
