/*
 * Draws the review poster and sizes it to its content. setContent() is the entry point: it passes
 * name and logo address to PosterLogo, breaks the name into two lines at most, renders the QR code
 * and finally fixes the height. PosterLogo shows the initial at once and replaces it when a
 * download succeeds, announcing that with imageLoaded(). The logo's size is fixed, so a late
 * picture does not change the poster's height.
 */
#include "features/admin/review/view/review_poster.h"

#include "app_services/printing/logo_download.h"
#include "app_services/qr_code_image.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStringList>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

constexpr int kQrQuietZone = 8;
constexpr auto kLogoTimeout = std::chrono::seconds(10);

QLabel *posterText(const QString &text, int pixelSize, QFont::Weight weight, const QColor &colour,
                   QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(AppTheme::font(pixelSize, weight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    StyleRole::setTone(label, StyleRole::toneOf(colour));
    return label;
}

// The poster's column has no spacing of its own, so each distance is a widget; that lets the gap
// under the name be hidden together with the name.
QWidget *posterGap(int height, QWidget *parent)
{
    auto *space = new QWidget(parent);
    space->setFixedHeight(height);
    return space;
}

// Five filled gold stars, 24 px each, in a centred row.
QWidget *posterStars(QWidget *parent)
{
    constexpr int starSize = 24;
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("posterStars"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    for (int i = 0; i < 5; ++i)
        layout->addWidget(new IconView(AppIcon::star, AppTheme::starGold, starSize, row));
    layout->addStretch();
    return row;
}

// `image` cut to a circle of `side` pixels with a thin light grey ring, the picture covering the circle.
QPixmap roundPicture(const QImage &image, int side)
{
    QPixmap out(side, side);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    // A pen 1 pixel wide lies half on each side of its path. For side 56 the circle runs from 0.5
    // to 55.5, so the ring fills 0 to 56 and is not cut at the edge.
    circle.addEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    painter.setClipPath(circle);
    // Expanding makes the shorter side fit and lets the longer one overhang: a 200 x 100 picture
    // becomes 112 x 56 and is drawn at x = -28, losing 28 pixels left and right.
    const QImage covered = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawImage((side - covered.width()) / 2, (side - covered.height()) / 2, covered);
    // With the clip still on, the outer half of the ring would be cut away.
    painter.setClipping(false);
    painter.setPen(QPen(AppTheme::lightGrey, 1));
    painter.drawPath(circle);
    return out;
}

} // namespace

PosterLogo::PosterLogo(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("posterLogo"));
    setFixedSize(kDiameter, kDiameter);
    setAlignment(Qt::AlignCenter);
    setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    StyleRole::setTone(this, Style::Tone::primary);
}

void PosterLogo::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::lightGrey, 1));
    painter.setBrush(AppTheme::hoverGrey);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The base class opens its own painter on this widget, and only one may be active at a time.
    painter.end();
    QLabel::paintEvent(event);
}

void PosterLogo::showRestaurant(const QString &name, const std::optional<QString> &logoUrl)
{
    const QString trimmed = name.trimmed();
    _letter = trimmed.isEmpty() ? QStringLiteral("G") : trimmed.left(1).toUpper();
    const QString address = logoUrl.value_or(QString());
    // The same address is skipped only when its picture is showing, so calling again after a
    // failed load tries once more.
    if (address == _address && hasImage())
        return;
    _address = address;
    // Setting a text clears the label's pixmap, so the old restaurant's logo disappears and
    // hasImage() is false until the new one arrives.
    setText(_letter);
    const QUrl url(address);
    // A missing logo address has no scheme and fails this test, which leaves the initial in place.
    if (url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https"))
        GuardedZone::spawn(load(address));
}

// `address` is taken by value so that the coroutine owns its copy across the wait, during which
// _address may change.
QCoro::Task<void> PosterLogo::load(QString address)
{
    QPointer<PosterLogo> self(this);
    const std::optional<QByteArray> bytes = co_await logo_download::fetch(address, kLogoTimeout);
    const QImage picture = bytes ? QImage::fromData(*bytes) : QImage();
    // self is tested first because the label may have been destroyed during the download. Bytes
    // that are no readable image give a null picture and end here too.
    if (!self || picture.isNull() || self->_address != address)
        co_return; // the initial stays
    self->setPixmap(roundPicture(picture, kDiameter));
    Q_EMIT self->imageLoaded();
}

ReviewPoster::ReviewPoster(QWidget *parent)
    : QFrame(parent), _logo(new PosterLogo(this)),
      _name(posterText({}, 16, QFont::Bold, AppTheme::nearBlack, this)), _nameGap(posterGap(10, this)),
      _qr(new QLabel(this))
{
    setObjectName(QStringLiteral("reviewPoster"));
    setFixedWidth(kWidth);
    StyleRole::set(this, Style::Role::card);
    _name->setObjectName(QStringLiteral("posterName"));
    _name->setWordWrap(false); // broken into two lines by twoLines
    _qr->setObjectName(QStringLiteral("posterQr"));
    _qr->setFixedSize(kQrSide, kQrSide);

    auto *title =
        posterText(trKey(QStringLiteral("grPosterTitle")), 18, QFont::Bold, AppTheme::primary, this);
    title->setObjectName(QStringLiteral("posterTitle"));
    auto *subtitle =
        posterText(trKey(QStringLiteral("grPosterSubtitle")), 14, QFont::DemiBold, AppTheme::nearBlack, this);
    auto *footer = posterText(QStringLiteral("Powered by TUNZo"), 12, QFont::Normal, AppTheme::grey, this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s5, 22, Spacing::s5, Spacing::s4);
    column->setSpacing(0);
    column->addWidget(_logo, 0, Qt::AlignHCenter);
    column->addWidget(posterGap(8, this));
    column->addWidget(_name);
    column->addWidget(_nameGap);
    column->addWidget(title);
    column->addWidget(posterGap(4, this));
    column->addWidget(posterStars(this));
    column->addWidget(posterGap(10, this));
    column->addWidget(_qr, 0, Qt::AlignHCenter);
    column->addWidget(posterGap(8, this));
    column->addWidget(subtitle);
    column->addWidget(posterGap(12, this));
    column->addWidget(footer);
}

void ReviewPoster::setContent(const Content &content)
{
    _logo->showRestaurant(content.restaurantName, content.logoUrl);
    const QString name = content.restaurantName.trimmed();
    // The name is broken for 280 - 40 = 240 pixels.
    _name->setText(twoLines(name, _name->font(), kWidth - 40));
    _name->setVisible(!name.isEmpty());
    _nameGap->setVisible(!name.isEmpty());
    _qr->setPixmap(QPixmap::fromImage(
        QrCodeImage::render(content.address, kQrSide, kQrQuietZone, QrCodeImage::Correction::medium)));
    // Has to come last, since the name's lines and its visibility change the height.
    fitHeight();
}

// Lets QTextLayout find the word breaks and joins the lines with a newline. Text that fits on one
// line ends the loop early, when createLine() has nothing left to lay out.
QString ReviewPoster::twoLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength());
        // True for a second line that stops before the end of the text: starting at 12 with 10
        // characters of 30, it ends at 22. The whole rest from 12 is then elided, not just those
        // 10 characters, so the ellipsis shows that text was dropped.
        const bool last = lines.size() == 1 && line.textStart() + line.textLength() < text.size();
        lines << (last ? QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width)
                       : part.trimmed());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

void ReviewPoster::fitHeight()
{
    // Wrapped labels make the height depend on the width, so it is asked for at the fixed 280
    // pixels; the size hint serves when the layout has no such dependence.
    const int forWidth = layout()->hasHeightForWidth() ? layout()->heightForWidth(kWidth) : -1;
    setFixedHeight(forWidth > 0 ? forWidth : layout()->sizeHint().height());
}
