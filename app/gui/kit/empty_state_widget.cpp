#include "gui/kit/empty_state_widget.h"

#include "gui/helpers/helpers.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/dev_log.h"
#include "platform/svg_renderer.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

// The stand-in for an image that failed to load: a pale green disc with a large menu icon.
class ImageFallback : public QWidget
{
public:
    ImageFallback(QSize size, QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("emptyStateImageFallback"));
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::withOpacity(AppTheme::green, 0.08));
        const int side = qMin(width(), height());
        const QRectF disc((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        p.drawEllipse(disc);
        const qreal icon = side * 0.45;
        AppIcons::paint(p, AppIcon::restaurantMenu,
                        QRectF(disc.center() - QPointF(icon, icon) / 2, QSizeF(icon, icon)),
                        AppTheme::withOpacity(AppTheme::green, 0.6));
    }
};

// A vector image drawn to fit its box, keeping its aspect ratio.
class SvgImage : public QWidget
{
public:
    SvgImage(const QString &path, QSize size, QWidget *parent)
        : QWidget(parent), _renderer(SvgRenderer::fromFile(path))
    {
        setObjectName(QStringLiteral("emptyStateImage"));
        setFixedSize(size);
        _renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        _renderer->render(&p, rect());
    }

private:
    std::unique_ptr<SvgRenderer> _renderer;
};

QLabel *centredText(const QString &text, const QFont &font, Style::Role role, int maxLines, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(font);
    StyleRole::set(label, role);
    const QFontMetrics fm(font);
    label->setMaximumHeight(fm.lineSpacing() * maxLines);
    label->setText(text);
    return label;
}

} // namespace

EmptyStateWidget::EmptyStateWidget(Options options, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyState"));
    const bool desktop = Helpers::isDesktop();
    auto *column = new QVBoxLayout(this);
    // Centred in height; the texts span the width and centre their lines, so a subtitle wraps at the
    // widget's width rather than at its own narrow hint.
    column->setAlignment(Qt::AlignVCenter);
    if (desktop)
        column->setContentsMargins(Spacing::s6, Spacing::s8, Spacing::s6, Spacing::s8);
    else
        column->setContentsMargins(Spacing::s4, Spacing::s5, Spacing::s4, Spacing::s5);
    if (!options.imagePath.isEmpty()) {
        const int fallback = Helpers::width() >= 600 ? 180 : 140;
        const QSize size(options.imageWidth.value_or(fallback), options.imageHeight.value_or(fallback));
        column->addWidget(buildImage(options, size), 0, Qt::AlignHCenter);
        column->addSpacing(Spacing::s4);
    }
    auto *title = centredText(
        options.title, AppTheme::font(desktop ? AppTheme::textHeading : AppTheme::textTitle, QFont::Bold),
        Style::Role::title, 2, this);
    title->setObjectName(QStringLiteral("emptyStateTitle"));
    column->addWidget(title);
    if (!options.subtitle.isEmpty()) {
        column->addSpacing(Spacing::s2);
        auto *subtitle =
            centredText(options.subtitle, AppTheme::font(desktop ? AppTheme::textBody : AppTheme::textSmall),
                        Style::Role::caption, 3, this);
        subtitle->setObjectName(QStringLiteral("emptyStateSubtitle"));
        column->addWidget(subtitle);
    }
}

QWidget *EmptyStateWidget::buildImage(const Options &options, QSize size)
{
    if (options.imagePath.toLower().endsWith(QLatin1String(".svg"))) {
        return new SvgImage(options.imagePath, size, this);
    }
    QImageReader reader(options.imagePath);
    const QImage image = reader.read();
    if (image.isNull()) {
        devLog(QStringLiteral("Error loading image ") + options.imagePath + QStringLiteral(": ") +
               reader.errorString());
        return new ImageFallback(size, this);
    }
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("emptyStateImage"));
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return label;
}
