/*
 * Builds and shows the mandatory update dialog: a coloured header, the two versions side by side,
 * the release notes and a single button. The static show creates the widget and hands it to the
 * navigator, and the button passes the click on to the registered AppUpdateController. The labels
 * and the layout are ordinary child widgets, while Card paints the background, the header band and
 * the icon's disc beneath them from the places the layout gave them.
 */
#include "features/app_update/app_update_dialog.h"

#include "features/app_update/app_update_controller.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// The dialog's width in sizeHint and the base of the notes' text width, so both hints are worked
// out for the same width.
constexpr int kMaxWidth = 440;
// The left and right margin of the body. NotesScroll subtracts it twice, so the body layout has to
// use the same value or the notes' height is computed for the wrong width.
constexpr int kBodyEdge = Spacing::s6;

// The release notes, scrolling when the window leaves them less room than their text takes, so that the
// update button below them stays in view. It asks for the height of the whole text at the body's width.
class NotesScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int textWidth = kMaxWidth - 2 * kBodyEdge;
        // The height comes from the holder widget, whose layout passes the question on to the
        // word-wrapped label. Before a widget is set the height is 0.
        return {textWidth, widget() ? widget()->heightForWidth(textWidth) : 0};
    }
};

// The dialog's card: white with round corners, the header band painted across its top and the icon's disc,
// white at 18 %, on the band.
class Card : public QWidget
{
public:
    using QWidget::QWidget;
    // The header and the icon label, set at the end of the dialog's constructor. While they are
    // null the band has no height and no disc is drawn.
    QPointer<QWidget> band;
    QPointer<QWidget> disc;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), AppTheme::dialogRadius, AppTheme::dialogRadius);
        // The white shape is filled first, then used as the clip, so the plain rectangle of the
        // band gets the card's round top corners.
        p.fillPath(shape, AppTheme::white);
        p.setClipPath(shape);
        // QRect::bottom() is top + height - 1, so a band 200 high starting at 0 has its bottom at
        // 199, and adding 1 gives the full 200.
        const int bandHeight = band ? band->geometry().bottom() + 1 : 0;
        // Runs from the band's top left to its bottom right corner, so the colours change
        // diagonally.
        QLinearGradient gradient(0, 0, width(), bandHeight);
        gradient.setColorAt(0, AppTheme::tealNight);
        gradient.setColorAt(1, AppTheme::primary);
        p.fillRect(QRect(0, 0, width(), bandHeight), gradient);
        if (disc) {
            p.setPen(Qt::NoPen);
            p.setBrush(AppTheme::withOpacity(AppTheme::white, 0.18));
            // The disc is a child of the header, not of the card, so its own position has to be
            // mapped into the card's coordinates. Its square size makes the ellipse a circle.
            p.drawEllipse(QRectF(QRect(disc->mapTo(this, QPoint(0, 0)), disc->size())));
        }
    }
};

// A plain text in the tone (a theme colour's name), or in white on the header band when the tone is empty.
QLabel *label(const QString &text, int px, QFont::Weight weight, Style::Tone tone, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // Without this QLabel guesses the format, and release notes that look like HTML would be
    // rendered as rich text instead of shown as written.
    l->setTextFormat(Qt::PlainText);
    l->setFont(AppTheme::font(px, weight));
    if (tone == Style::Tone::none)
        StyleRole::set(l, Style::Role::onPrimary);
    else
        StyleRole::setTone(l, tone);
    return l;
}

QLabel *glyph(AppIcon icon, const QColor &colour, int size, QWidget *parent)
{
    auto *l = new QLabel(parent);
    // Rendered for the parent's pixel ratio so the icon stays sharp on scaled screens, while the
    // label keeps its logical size.
    l->setPixmap(AppIcons::pixmap(icon, colour, size, parent->devicePixelRatioF()));
    l->setFixedSize(size, size);
    return l;
}

QWidget *versionColumn(const QString &caption, const QString &version, Style::Tone tone, QWidget *parent,
                       const QString &objectName)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::s1);
    layout->addWidget(label(caption, AppTheme::textSmall, QFont::Medium, Style::Tone::coolGrey, column), 0,
                      Qt::AlignHCenter);
    // The prefix is added here, so callers pass the bare number: 1.4.0 is shown as v1.4.0. The
    // object name goes on this value label, not on the column.
    auto *value = label(u'v' + version, AppTheme::textHeading, QFont::Bold, tone, column);
    value->setObjectName(objectName);
    layout->addWidget(value, 0, Qt::AlignHCenter);
    return column;
}

} // namespace

AppUpdateDialog::AppUpdateDialog(const QString &latestVersion, const QString &currentVersion,
                                 const std::optional<QString> &notes, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(dialogName));
    // Lets whatever lies behind show through at the corners, outside the card's rounded shape.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new Card(this);
    outer->addWidget(card);
    auto *layout = new QVBoxLayout(card);
    // No margin at the top and sides, so the header reaches the card's edges; the body sets its
    // own side margins.
    layout->setContentsMargins(0, 0, 0, Spacing::s6);
    layout->setSpacing(0);

    // Header band.
    auto *header = new QWidget(card);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s5);
    headerLayout->setSpacing(Spacing::s2);
    auto *iconDisc = new QLabel(header);
    iconDisc->setFixedSize(72, 72);
    iconDisc->setAlignment(Qt::AlignCenter);
    iconDisc->setPixmap(AppIcons::pixmap(AppIcon::systemUpdate, AppTheme::white, 40, devicePixelRatioF()));
    headerLayout->addWidget(iconDisc, 0, Qt::AlignHCenter);
    auto *badge = label(QStringLiteral("CRITICAL UPDATE"), AppTheme::textCaption, QFont::Bold,
                        Style::Tone::danger, header);
    badge->setObjectName(QStringLiteral("criticalUpdateBadge"));
    StyleRole::set(badge, Style::Role::solid);
    headerLayout->addWidget(badge, 0, Qt::AlignHCenter);
    auto *title = label(QStringLiteral("Mandatory App Update"), AppTheme::textLarge, QFont::Bold,
                        Style::Tone::none, header);
    title->setObjectName(QStringLiteral("updateDialogTitle"));
    headerLayout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(header);

    auto *body = new QWidget(card);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(kBodyEdge, Spacing::s5, kBodyEdge, 0);
    bodyLayout->setSpacing(Spacing::s3);

    // Versions.
    auto *versions = new QWidget(body);
    versions->setObjectName(QStringLiteral("versionBox"));
    // Makes Qt draw the style sheet background on this plain widget.
    versions->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(versions, Style::Role::inset);
    auto *versionsLayout = new QHBoxLayout(versions);
    versionsLayout->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    // Both version columns have stretch 1 and the arrow has none, so the spare width is shared by
    // the columns.
    versionsLayout->addWidget(versionColumn(QStringLiteral("Current Version"), currentVersion,
                                            Style::Tone::text, versions,
                                            QStringLiteral("currentVersionLabel")),
                              1);
    versionsLayout->addWidget(glyph(AppIcon::arrowForward, AppTheme::navGrey, 22, versions));
    versionsLayout->addWidget(versionColumn(QStringLiteral("Latest Version"), latestVersion,
                                            Style::Tone::primary, versions,
                                            QStringLiteral("latestVersionLabel")),
                              1);
    bodyLayout->addWidget(versions);

    // Notes.
    bodyLayout->addWidget(
        label(QStringLiteral("What's New:"), AppTheme::textTitle, QFont::Bold, Style::Tone::text, body));
    // Missing notes and notes of nothing but white space both get the standard sentence; any other
    // text is shown untrimmed.
    const bool hasNotes = notes && !notes->trimmed().isEmpty();
    auto *notesText = label(hasNotes ? *notes
                                     : QStringLiteral("A mandatory update is required to continue using the "
                                                      "application with essential security and performance "
                                                      "improvements."),
                            AppTheme::textBody, QFont::Normal, Style::Tone::neutral, body);
    notesText->setObjectName(QStringLiteral("updateNotesLabel"));
    // Wrapping makes the label's height depend on its width, which NotesScroll's size hint is
    // built on.
    notesText->setWordWrap(true);
    StyleRole::set(notesText, Style::Role::inset);
    auto *notesScroll = new NotesScroll(body);
    notesScroll->setObjectName(QStringLiteral("updateNotesScroll"));
    // A plain holder between: the bare area clears the background of its direct content.
    auto *notesHolder = new QWidget(notesScroll);
    auto *notesLayout = new QVBoxLayout(notesHolder);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    notesLayout->addWidget(notesText);
    notesScroll->setWidget(notesHolder);
    // Keeps the holder as wide as the visible area, so the text wraps there and no horizontal
    // scroll bar is needed.
    notesScroll->setWidgetResizable(true);
    notesScroll->setFrameShape(QFrame::NoFrame);
    notesScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StyleRole::set(notesScroll, Style::Role::bare);
    // The notes are the only part of the body with a stretch, so they take up the spare height.
    bodyLayout->addWidget(notesScroll, 1);

    // The one action.
    auto *update = new QPushButton(QStringLiteral("Update Now"), body);
    update->setObjectName(QStringLiteral("updateNowButton"));
    update->setCursor(Qt::PointingHandCursor);
    update->setMinimumHeight(48);
    update->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    update->setIcon(QIcon(AppIcons::pixmap(AppIcon::downloadDone, AppTheme::white, 20, devicePixelRatioF())));
    StyleRole::set(update, Style::Role::primary);
    // The controller is looked up at the moment of the click, and without a registered one the
    // click does nothing. The task is spawned because a slot cannot wait for it.
    connect(update, &QPushButton::clicked, this, [] {
        if (auto *controller = Get::maybeFind<AppUpdateController>())
            GuardedZone::spawn(controller->onUpdatePressed());
    });
    bodyLayout->addSpacing(Spacing::s1);
    bodyLayout->addWidget(update);
    layout->addWidget(body);

    // Card needs these two to place its band and disc; painting starts later, from the event loop,
    // so setting them last is early enough.
    card->band = header;
    card->disc = iconDisc;
}

QSize AppUpdateDialog::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    // The wrapped texts make the height depend on the width, so the layout is asked for its height
    // at the fixed width. The ordinary hint is used when it gives no positive answer.
    return {kMaxWidth,
            layout()->heightForWidth(kMaxWidth) > 0 ? layout()->heightForWidth(kMaxWidth) : hint.height()};
}

QCoro::Task<void> AppUpdateDialog::show(QString currentVersion, QString latestVersion,
                                        std::optional<QString> notes)
{
    auto &navigator = Navigator::instance();
    // Without a current page the task ends at once and no dialog is created.
    if (!navigator.currentPage())
        co_return;
    DialogOptions options;
    options.dismissible = false;
    options.closesOnEscape = false; // mandatory: it leaves with the program
    options.name = QString::fromLatin1(dialogName);
    // The constructor takes the latest version first, while show takes the current one first. Both
    // are QString, so the compiler would not notice a swap. The wait lasts as long as the
    // navigator's dialog task.
    co_await navigator.dialog(new AppUpdateDialog(latestVersion, currentVersion, notes), options);
}
