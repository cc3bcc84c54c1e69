/*
 * Builds the help for finding the review link and opens it as a bottom sheet or a dialog.
 * helpContent() assembles the text, the numbered steps and the finder button in an inner widget,
 * puts that in a scroll area and returns the outer card. showReviewLinkHelp() then picks the
 * presentation by window kind and hands the same content to the Navigator either way.
 */
#include "features/admin/review/view/review_link_help.h"

#include "features/admin/review/controller/google_review_controller.h"
#include "features/admin/review/view/note_icon.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

constexpr int kHelpMaxWidth = 480;

// Wrapping makes the label's height depend on its width, so long translations grow downwards
// instead of widening the help.
QLabel *helpText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// A small filled circle with the step's number beside the step's text.
QWidget *helpStep(int number, const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("grHelpStep%1").arg(number));
    auto *badge = new QLabel(QString::number(number), row);
    badge->setFixedSize(24, 24);
    badge->setAlignment(Qt::AlignCenter);
    StyleRole::set(badge, Style::Role::disc);
    StyleRole::setTone(badge, Style::Tone::primary);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(badge, 0, Qt::AlignTop);
    layout->addWidget(helpText(text, row), 1);
    return row;
}

// The returned widget has no parent yet; the caller passes it on to the Navigator.
QWidget *helpContent(GoogleReviewController &controller)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("reviewLinkHelp"));
    StyleRole::set(content, Style::Role::card);
    StyleRole::setState(content, Style::State::plain);
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setSpacing(Spacing::s3);
    auto *title = new QLabel(trKey(QStringLiteral("grHelpTitle")), inner);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    column->addWidget(title);
    // The number completes the translation key: i = 2 reads "grHelpStep2", which is also the
    // object name helpStep() gives that row. A further step needs its own key as well as a higher
    // bound.
    for (int i = 1; i <= 3; ++i)
        column->addWidget(helpStep(i, trKey(QStringLiteral("grHelpStep") + QString::number(i)), inner));
    column->addWidget(helpText(trKey(QStringLiteral("grHelpPlaceId")), inner));
    auto *finder = new QPushButton(AppIcons::icon(AppIcon::openInNew, AppTheme::primary),
                                   trKey(QStringLiteral("grOpenPlaceIdFinder")), inner);
    finder->setObjectName(QStringLiteral("grOpenPlaceIdFinder"));
    finder->setAccessibleName(trKey(QStringLiteral("grOpenPlaceIdFinder")));
    finder->setFlat(true);
    // The help can stay open after the controller is gone, so the click checks a QPointer; with no
    // controller it does nothing. Using inner as the context ends the connection together with the
    // help's widgets.
    QPointer<GoogleReviewController> c(&controller);
    QObject::connect(finder, &QPushButton::clicked, inner, [c] {
        if (c)
            GuardedZone::spawn(c->openPlaceIdFinder());
    });
    column->addWidget(finder, 0, Qt::AlignLeft);
    auto *note = helpText(trKey(QStringLiteral("grBusinessIdNote")), inner);
    note->setObjectName(QStringLiteral("grBusinessIdNote"));
    // The object name has to be set before this call, because attach() derives the icon's name
    // from it: "grBusinessIdNote" gives "grBusinessIdNoteIcon".
    NoteIcon::attach(note, AppIcon::info, AppTheme::orange);
    StyleRole::set(note, Style::Role::tint);
    StyleRole::setTone(note, Style::Tone::warning);
    note->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    column->addWidget(note);

    auto *scroll = new QScrollArea(content);
    // The scroll area takes ownership of inner, which was created without a parent. Being
    // resizable, it fits inner to its own width, so the texts wrap there and only the height has
    // to scroll.
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s2);
    outer->addWidget(scroll);
    content->setMaximumWidth(kHelpMaxWidth);
    // 480 by 520 is just a starting size: the width is capped at 480 but may shrink, and the
    // height is free.
    content->resize(kHelpMaxWidth, 520);
    return content;
}

} // namespace

QWidget *showReviewLinkHelp(GoogleReviewController &controller)
{
    QWidget *content = helpContent(controller);
    const DialogOptions options{.name = QStringLiteral("reviewLinkHelp")};
    if (Helpers::isMobile())
        Navigator::instance().openBottomSheet(content, options);
    else
        Navigator::instance().openDialog(content, options);
    return content;
}
