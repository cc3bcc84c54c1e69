/*
 * Builds the About content in one place, aboutContent(), and frames it differently for each
 * layout. The desktop form centres it at a limited width, either as a scrolling page under the
 * header bar or bare for embedding, while the mobile form gives it page padding under an app bar.
 * The screen hands ResponsiveSwitch one factory for each of the two. The photo and the version
 * text each have a second source, so the page can still be built when the first one fails.
 */
#include "features/admin/support/about_pages.h"

#include "core/utils/built_in_version.h"
#include "features/admin/support/info_page_frames.h"
#include "gen/assets.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/responsive_switch.h"
#include "gui/kit/settings_card.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// Width divided by height: the frame's height is its width divided by this.
constexpr double kPhotoAspect = 1.7768331562167907;
// The fallback picture as Base64; empty in this build.
constexpr const char *kFallbackPhotoBase64 = "";

// The photo fitted into a frame of the photo's aspect ratio with rounded corners; empty when no picture
// reads.
class AboutPhoto : public QWidget
{
public:
    // The asset is tried first and the built-in bytes only when it does not load. If neither
    // reads, the image stays null and nothing is painted, but the widget still asks for its full
    // height.
    AboutPhoto(int maxWidth, QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("aboutPhoto"));
        _image.load(Assets::icons::aboutPhoto.resourcePath());
        if (_image.isNull())
            _image.loadFromData(AboutPhotoData::bytes());
        setMaximumWidth(maxWidth);
        // The policy flag and hasHeightForWidth() below agree, so that layouts ask for a height
        // matching the real width instead of using the size hint's.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    // The frame is never wider than its maximum, so neither is the height it asks for: a wider column
    // leaves no empty band under the photo.
    int heightForWidth(int width) const override
    {
        // With a maximum of 600, widths of 600 and 1000 both give int(600 / 1.7768) = 337, and a
        // width of 300 gives 168.
        return int(std::min(width, maximumWidth()) / kPhotoAspect);
    }
    // Gives 600 by 337 unless the maximum width is below 600, which lowers the height but not the
    // hinted width.
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    bool hasPicture() const { return !_image.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (_image.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        // The frame's height is worked out from the width rather than taken from height(), so the
        // rounded corners stay at the photo's edge even if the layout makes the widget taller.
        const QRectF frame(0, 0, width(), heightForWidth(width()));
        QPainterPath rounded;
        rounded.addRoundedRect(frame, 16, 16);
        // The clip must be set before the image is drawn, as it only affects later painting.
        painter.setClipPath(rounded);
        // The picture is scaled to fit inside the frame and never cropped. A square picture in a
        // 600 by 337 frame becomes 337 by 337, with 131.5 empty pixels on each side.
        const QSizeF fitted = QSizeF(_image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(frame.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                          _image);
    }

private:
    QImage _image;
};

// A wrapping text in a style sheet role, at a text size of its own when `pixelSize` is set.
QLabel *aboutText(const QString &text, Style::Role role, int pixelSize = 0,
                  QFont::Weight weight = QFont::Normal)
{
    // Made without a parent; the label gets one when its layout belongs to a widget.
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    StyleRole::set(label, role);
    if (pixelSize > 0)
        label->setFont(AppTheme::font(pixelSize, weight));
    return label;
}

QLabel *aboutParagraph(const QString &text)
{
    return aboutText(text, Style::Role::body, AppTheme::textBody);
}

// A card headed by its icon and title, both in the brand colour.
SettingsCard *aboutCard(const QString &name, AppIcon icon, const QString &title)
{
    // The card is returned with its heading only, and callers append their texts to content()
    // below it. The "section" property and the icon's object name both come from `name`, so `name`
    // should differ from card to card.
    auto *card = new SettingsCard;
    card->setProperty("section", name);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(Spacing::s2);
    auto *iconView = new IconView(icon, AppTheme::primary, 22);
    iconView->setObjectName(name + QStringLiteral("Icon"));
    heading->addWidget(iconView);
    heading->addWidget(aboutText(title, Style::Role::accent, AppTheme::textHeading, QFont::Bold), 1);
    card->content()->addLayout(heading);
    return card;
}

// The tick is aligned to the top, so it stays beside the title when the line below wraps.
QWidget *missionItem(const QString &title, const QString &line)
{
    auto *item = new QWidget;
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    auto *tick = new IconView(AppIcon::check, AppTheme::materialGreen, 18, item);
    tick->setObjectName(QStringLiteral("missionTick"));
    row->addWidget(tick, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    // `texts` has no widget yet, so these labels are reparented to `item` only when the layout
    // joins `row`.
    texts->addWidget(aboutText(title, Style::Role::title));
    texts->addWidget(aboutText(line, Style::Role::caption));
    row->addLayout(texts, 1);
    return item;
}

// Returns a widget without a parent, which the caller must put into a layout or frame. Its margins
// are zero, so the caller's frame provides the space around it.
QWidget *aboutContent(int photoMaxWidth)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("aboutContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s5);
    // With a horizontal alignment the layout gives the photo no more than its hinted 600 pixels,
    // even where `photoMaxWidth` allows more.
    column->addWidget(new AboutPhoto(photoMaxWidth), 0, Qt::AlignHCenter);

    SettingsCard *story =
        aboutCard(QStringLiteral("aboutStory"), AppIcon::menuBook, QStringLiteral("Our Story"));
    // The literals contain dashes outside ASCII, so they are decoded as UTF-8; a Latin-1
    // conversion would garble them.
    for (const char *text :
         {"Tunzo was born out of a simple yet powerful vision: to empower restaurant owners, cafe managers, "
          "and "
          "business operators with intuitive, fast, and modern technology.",
          "Daily business operations—managing tables, taking orders, processing digital payments, tracking "
          "inventory, and maintaining customer records—are often fragmented across multiple complex tools. "
          "Tunzo "
          "brings all these essential management features into a single, seamless, and unified platform.",
          "Built with speed, reliability, and offline capability at its core, Tunzo removes operational "
          "bottlenecks and reduces daily complexity. Whether you operate a quick-service outlet, food court, "
          "or a "
          "full-scale dine-in restaurant, Tunzo provides practical solutions that help you focus on your "
          "customers "
          "and growth."})
        story->content()->addWidget(aboutParagraph(QString::fromUtf8(text)));
    column->addWidget(story);

    SettingsCard *vision =
        aboutCard(QStringLiteral("aboutVision"), AppIcon::visibility, QStringLiteral("Our Vision"));
    vision->content()->addWidget(aboutParagraph(QStringLiteral(
        "To become the most trusted, accessible, and innovative business management ecosystem for "
        "restaurants and retail enterprises worldwide. We envision a future where business owners can "
        "effortlessly run their entire operation from any device with real-time clarity and "
        "complete peace of mind.")));
    column->addWidget(vision);

    SettingsCard *mission =
        aboutCard(QStringLiteral("aboutMission"), AppIcon::trackChanges, QStringLiteral("Our Mission"));
    mission->content()->addWidget(missionItem(
        QStringLiteral("Simplicity & Elegance"),
        QStringLiteral(
            "Deliver intuitive interfaces that require minimal setup and no prior technical training.")));
    mission->content()->addWidget(missionItem(
        QStringLiteral("Speed & Reliability"),
        QStringLiteral(
            "Engineer lightning-fast, offline-first software that keeps peak-hour service running smooth.")));
    mission->content()->addWidget(missionItem(
        QStringLiteral("Partner Success"),
        QStringLiteral(
            "Provide continuous support and regular updates tailored to help every business partner grow.")));
    column->addWidget(mission);

    QLabel *chip = aboutText(AboutTunzo::versionText(), Style::Role::pill);
    chip->setObjectName(QStringLiteral("aboutVersion"));
    // aboutText() turns wrapping on; the chip has to stay on one line.
    chip->setWordWrap(false);
    column->addWidget(chip, 0, Qt::AlignHCenter);
    // Takes any spare height, so the sections keep their own heights at the top.
    column->addStretch(1);
    return content;
}

} // namespace

// Decodes anew on each call; the photo widget calls it once, and only after its asset failed to
// load.
QByteArray AboutPhotoData::bytes()
{
    return QByteArray::fromBase64(kFallbackPhotoBase64);
}

// Any exception from reading the version is swallowed, so it cannot stop the page from being
// built. The text is trimmed first: " 2.3.1 " gives "Version 2.3.1", and a version of spaces alone
// counts as empty and gives "Version 1.0.0".
QString AboutTunzo::versionText()
{
    QString version;
    try {
        version = BuiltInVersion::read().version.trimmed();
    } catch (...) {
        version.clear();
    }
    return QStringLiteral("Version ") + (version.isEmpty() ? QStringLiteral("1.0.0") : version);
}

// The embedded form has no scroll area and no header bar of its own, so its container must do the
// scrolling. The page form scrolls by itself, with 32 pixels of padding.
AboutTunzoDesktop::AboutTunzoDesktop(bool embedded, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutTunzoDesktop"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget *content = aboutContent(600);
    if (embedded)
        // The settings panel is narrower than the content's 850; the padding keeps the cards off its edges
        // as on the support panel beside it.
        column->addWidget(InfoPageFrames::centred(content, 850, Spacing::s6, false));
    else
        column->addWidget(InfoPageFrames::widePage(InfoPageFrames::centred(content, 850, 32, true), true));
}

AboutTunzoMobile::AboutTunzoMobile(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutTunzoMobile"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // QWIDGETSIZE_MAX is Qt's value for no maximum width.
    QWidget *content = aboutContent(QWIDGETSIZE_MAX);
    // narrowPage() takes no padding, so the content's own margins, set to zero by aboutContent(),
    // are replaced here.
    content->layout()->setContentsMargins(Spacing::s4, Spacing::s5, Spacing::s4, Spacing::s5);
    column->addWidget(InfoPageFrames::narrowPage(QStringLiteral("About Tunzo"), content));
}

AboutTunzoScreen::AboutTunzoScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutTunzoScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The factories return pages without a parent; `false` asks for the standalone desktop page.
    column->addWidget(new ResponsiveSwitch([] { return new AboutTunzoDesktop(false); },
                                           [] { return new AboutTunzoMobile; }));
}
