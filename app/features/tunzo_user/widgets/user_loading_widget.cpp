#include "features/tunzo_user/widgets/user_loading_widget.h"

#include "gui/theme/app_theme.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

UserLoadingWidget::UserLoadingWidget(const QString &message, int size, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("userLoading"));
    setAccessibleName(message);
    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    auto *loader = new QLabel(this);
    loader->setFixedSize(size, size);
    loader->setScaledContents(true);
    auto *movie = new QMovie(QStringLiteral(":/assets/icons/food_loader.gif"), QByteArray(), loader);
    loader->setMovie(movie);
    movie->start();
    column->addWidget(loader, 0, Qt::AlignHCenter);
    auto *text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("userLoadingMessage"));
    text->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, AppTheme::grey);
    text->setPalette(palette);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
}
