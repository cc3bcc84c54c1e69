/*
 * Assembles the support page in its wide and narrow layouts from the same parts. A shared builder
 * stacks the header, the contact cards and the questions, and the two page classes differ in the
 * frame, padding, width limit and card options they put around it. The outer screen hands a switch
 * one factory for each layout. Most widgets are made without a parent and get one when they are
 * added to a layout.
 */
#include "features/admin/support/support_pages.h"

#include "features/admin/support/info_page_frames.h"
#include "features/admin/support/support_contact_cards.h"
#include "features/admin/support/support_faq_list.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/responsive_switch.h"
#include "gui/kit/settings_card.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Returns the content itself when no frame is wanted, else a new card that holds it. Either way
// the result may have no parent yet, so the caller has to put it into a layout.
QWidget *inCard(QWidget *content, bool framed)
{
    if (!framed)
        return content;
    auto *card = new SettingsCard;
    card->content()->addWidget(content);
    return card;
}

// Builds the icon tile with the title and the subtitle beside it.
QWidget *supportHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("supportHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::supportAgent, AppTheme::white, 28));
    icon->setFixedSize(48, 48);
    icon->setAlignment(Qt::AlignCenter);
    StyleRole::set(icon, Style::Role::solid);
    StyleRole::setState(icon, Style::State::tile);
    StyleRole::setTone(icon, Style::Tone::teal);
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(trKey(QStringLiteral("customerSupport")));
    title->setObjectName(QStringLiteral("supportTitle"));
    title->setFont(AppTheme::font(AppTheme::textDisplay, QFont::Bold));
    StyleRole::set(title, Style::Role::title);
    auto *subtitle = new QLabel(trKey(QStringLiteral("help247")));
    subtitle->setObjectName(QStringLiteral("supportSubtitle"));
    StyleRole::set(subtitle, Style::Role::caption);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    // The stretch gives the texts all the width left over, while the icon keeps its fixed 48 by
    // 48.
    row->addLayout(texts, 1);
    return header;
}

// Builds the heading row, an icon and a title that takes the remaining width, above the list of
// questions.
QWidget *faqSection()
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    auto *headingRow = new QHBoxLayout;
    headingRow->addWidget(new IconView(AppIcon::quiz, AppTheme::primary, 22, section));
    auto *heading = new QLabel(trKey(QStringLiteral("frequentlyAskedQuestions")));
    heading->setObjectName(QStringLiteral("faqHeading"));
    heading->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::set(heading, Style::Role::title);
    headingRow->addWidget(heading, 1);
    column->addLayout(headingRow);
    column->addWidget(new SupportFaqList);
    return section;
}

// Header, contact cards and questions, 30 logical pixels apart; the narrow page frames header and questions
// in cards.
QWidget *supportContent(SupportContacts contacts, SupportContactCards::Options cards, bool framed)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("supportContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s8);
    column->addWidget(inCard(supportHeader(), framed));
    // The contacts are moved into the cards, so nothing below may use them. The cards are added
    // without a frame in both layouts.
    column->addWidget(new SupportContactCards(std::move(contacts), cards));
    column->addWidget(inCard(faqSection(), framed));
    // Takes up spare height at the bottom, so the sections stay together at the top.
    column->addStretch(1);
    return content;
}

} // namespace

// The cards measure this widget and not themselves, because the content is given a limit of 1000.
// In a page 1200 wide the cards compare 1200 with 1100 and go wide; by their own width, held to
// 1000, they would never pass 1100.
CustomerSupportDesktop::CustomerSupportDesktop(bool embedded, SupportContacts contacts, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customerSupportDesktop"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (embedded) {
        QWidget *content = supportContent(std::move(contacts), {.wideAbove = 800, .measuredBy = this}, false);
        column->addWidget(InfoPageFrames::centred(content, 1000, 24, false));
        // Inside the settings panel the content gets neither the page frame nor its header bar,
        // and the cards go wide above 800 already.
        return;
    }
    // As a page the header bar and the wide padding come only with a window of desktop width.
    const bool wideWindow = Helpers::isDesktop();
    // The window's width was read once for this instance: it picks the 1000 limit with padding 40,
    // or no limit with padding 16. The cards, in contrast, follow later changes of width.
    QWidget *content = supportContent(std::move(contacts), {.wideAbove = 1100, .measuredBy = this}, false);
    column->addWidget(InfoPageFrames::widePage(
        InfoPageFrames::centred(content, wideWindow ? 1000 : QWIDGETSIZE_MAX, wideWindow ? 40 : 16, true),
        wideWindow));
}

CustomerSupportMobile::CustomerSupportMobile(SupportContacts contacts, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("customerSupportMobile"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Without a threshold the cards stay in the grid at any width, and the e-mail card shows the
    // address. The last argument frames the header and the questions.
    QWidget *content =
        supportContent(std::move(contacts), {.wideAbove = std::nullopt, .gridMailShowsAddress = true}, true);
    column->addWidget(
        InfoPageFrames::narrowPage(trKey(QStringLiteral("customerSupport")),
                                   InfoPageFrames::centred(content, QWIDGETSIZE_MAX, 16, false)));
}

AdminSupportScreen::AdminSupportScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("adminSupportScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The switch gets functions instead of finished pages, so it can create a layout when it needs
    // one. Each call reads the configured contacts through the default argument, and false makes
    // the desktop layout a full page.
    column->addWidget(new ResponsiveSwitch([] { return new CustomerSupportDesktop(false); },
                                           [] { return new CustomerSupportMobile; }));
}
