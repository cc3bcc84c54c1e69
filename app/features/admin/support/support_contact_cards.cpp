/*
 * Shows the phone, WhatsApp and email cards in one row of three when there is room, and in two
 * columns otherwise. The available width comes from this widget's own resize events or, when
 * `measuredBy` is set, from that widget's. Both ways end in follow(), which calls build() only
 * when the layout has to change. build() discards the old cards and makes new ones from a table
 * that holds both sets of texts and the action for each card. A tap starts that action as a
 * coroutine.
 */
#include "features/admin/support/support_contact_cards.h"

#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace
{

// The deep end of the phone card's green gradient, drawn by this card alone.
const QColor kPhoneCardDeepGreen = QColor::fromRgba(0xFF1B5E20);

struct CardTexts {
    QString title;
    QString second; // shown as written (a contact), not looked up
    QString third;
};

// One card's data for both layouts: `wide` and `grid` are alternative texts, and build() picks one
// set. `action` takes the contacts by value, so the coroutine owns its copy.
struct CardSpec {
    QString name;
    AppIcon icon;
    QColor from;
    QColor to;
    CardTexts wide;
    CardTexts grid;
    QCoro::Task<void> (*action)(SupportContacts);
};

// The card's icon in white on a rounded tile filled with the card's diagonal gradient (painted: the two
// colours are the card's own).
class ContactIconTile : public QLabel
{
public:
    ContactIconTile(AppIcon icon, QColor from, QColor to, QWidget *parent)
        : QLabel(parent), _from(std::move(from)), _to(std::move(to))
    {
        setPixmap(AppIcons::pixmap(icon, AppTheme::white, 22));
        setFixedSize(44, 44);
        setAlignment(Qt::AlignCenter);
        StyleRole::set(this, Style::Role::onPrimary);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            // The inner block ends this painter before QLabel::paintEvent() opens its own, since a
            // widget can have only one active painter. The tile must come first, as the label
            // draws the icon on top of it.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
            gradient.setColorAt(0, _from);
            gradient.setColorAt(1, _to);
            painter.setPen(Qt::NoPen);
            painter.setBrush(gradient);
            painter.drawRoundedRect(QRectF(rect()), 12, 12);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor _from;
    QColor _to;
};

// `lines` only chooses between one unwrapped line and free wrapping; 2 is not an upper limit. A
// single line ignores its width hint, so a long address is cut off instead of widening the card,
// and the tooltip shows it whole.
QLabel *cardLine(const QString &text, Style::Role role, int lines, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    StyleRole::set(label, role);
    label->setWordWrap(lines > 1);
    label->setToolTip(text);
    if (lines == 1)
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QWidget *contactCard(const CardSpec &spec, bool wide, const SupportContacts &contacts, QWidget *parent)
{
    const CardTexts &texts = wide ? spec.wide : spec.grid;
    auto *card = new HoverWidget(parent);
    card->setObjectName(spec.name);
    card->setAccessibleName(texts.title);
    card->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(card, Style::Role::card);
    // Grid cards have a fixed height, so both rows match; wide cards take the height of their row.
    if (!wide)
        card->setFixedHeight(145);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    auto *top = new QHBoxLayout;
    top->addWidget(new ContactIconTile(spec.icon, spec.from, spec.to, card));
    top->addStretch(1);
    top->addWidget(new IconView(AppIcon::arrowForward, AppTheme::nearBlack, 18, card));
    column->addLayout(top);
    QLabel *title = cardLine(texts.title, Style::Role::title, 1, card);
    title->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    column->addWidget(title);
    column->addWidget(cardLine(texts.second, Style::Role::accent, 1, card));
    column->addWidget(cardLine(texts.third, Style::Role::caption, 2, card));
    // Cards of a row share one height and their lines start at the same heights, whatever wraps below.
    column->addStretch(1);
    // The action and the contacts are copied into the handler, because `spec` lives in a local
    // array of build() that is gone by the time of a tap.
    card->setOnTap([action = spec.action, contacts] { GuardedZone::spawn(action(contacts)); });
    return card;
}

} // namespace

// Starts in the two-column layout, as no width is known yet; the first resize that reaches
// follow() may switch it.
SupportContactCards::SupportContactCards(SupportContacts contacts, Options options, QWidget *parent)
    : QWidget(parent), _contacts(std::move(contacts)), _options(options)
{
    setObjectName(QStringLiteral("supportContactCards"));
    build(false);
    if (_options.measuredBy)
        _options.measuredBy->installEventFilter(this);
}

// The own width is ignored when another widget is measured, or two different widths could switch
// the layout back and forth.
void SupportContactCards::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!_options.measuredBy)
        follow(event->size().width());
}

// Only observes the resize; the result comes from the base class, so the measured widget still
// gets its event.
bool SupportContactCards::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _options.measuredBy && event->type() == QEvent::Resize)
        follow(static_cast<QResizeEvent *>(event)->size().width());
    return QWidget::eventFilter(watched, event);
}

// The limit itself is not wide: with 700, a width of 700 keeps two columns and 701 gives the row.
// Without a limit the layout stays at two columns. Comparing with `_wide` avoids a rebuild on each
// resize step.
void SupportContactCards::follow(int availableWidth)
{
    const bool wide = _options.wideAbove && availableWidth > *_options.wideAbove;
    if (wide != _wide)
        build(wide);
}

// Replaces all cards and the layout, and records the new state in `_wide` for follow(). Texts are
// translated anew on each build.
void SupportContactCards::build(bool wide)
{
    if (_built) {
        // Direct children only: those are the cards, and whatever is inside them goes with them.
        // Deletion is deferred, so they are hidden to keep them from showing beside the new ones.
        for (QWidget *card : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            card->hide();
            card->deleteLater();
        }
        // A widget takes only one layout, so the old one must be gone before the new grid is
        // created.
        delete layout();
    }
    _built = true;
    _wide = wide;
    // Applies to the grid texts only; the wide email card shows the address either way.
    const QString mailLine =
        _options.gridMailShowsAddress ? _contacts.email : trKey(QStringLiteral("sendMail"));
    const CardSpec specs[] = {
        {QStringLiteral("supportPhoneCard"),
         AppIcon::phone,
         AppTheme::green600,
         kPhoneCardDeepGreen,
         {trKey(QStringLiteral("phoneSupport")), _contacts.phone, trKey(QStringLiteral("callUsAnytime"))},
         {trKey(QStringLiteral("phone")), _contacts.phone, trKey(QStringLiteral("callUsAnytimeShort"))},
         &SupportActions::makePhoneCall},
        {QStringLiteral("supportWhatsAppCard"),
         AppIcon::chat,
         AppTheme::whatsAppGreen,
         AppTheme::whatsAppTeal,
         {trKey(QStringLiteral("whatsAppChat")), _contacts.whatsapp,
          trKey(QStringLiteral("quickResponseWhatsApp"))},
         {trKey(QStringLiteral("whatsApp")), _contacts.whatsapp, trKey(QStringLiteral("quickResponse"))},
         &SupportActions::openWhatsApp},
        {QStringLiteral("supportEmailCard"),
         AppIcon::email,
         AppTheme::teal,
         AppTheme::blue600,
         {trKey(QStringLiteral("emailSupport")), _contacts.email,
          trKey(QStringLiteral("sendDetailedQueries"))},
         {trKey(QStringLiteral("email")), mailLine, trKey(QStringLiteral("detailedQueries"))},
         &SupportActions::sendEmail},
    };
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(wide ? Spacing::s5 : Spacing::s3);
    // The index gives the cell. In two columns 0, 1 and 2 become row 0 column 0, row 0 column 1
    // and row 1 column 0; in the wide layout it is the column itself.
    int index = 0;
    for (const CardSpec &spec : specs) {
        if (wide)
            grid->addWidget(contactCard(spec, true, _contacts, this), 0, index);
        else
            grid->addWidget(contactCard(spec, false, _contacts, this), index / 2, index % 2);
        ++index;
    }
    // Equal columns: the cards' texts do not widen one column over the others.
    for (int column = 0; column < (wide ? 3 : 2); ++column)
        grid->setColumnStretch(column, 1);
    // Ignoring the width hints leaves the column stretches alone to decide the widths. After a
    // rebuild this also finds the hidden old cards still awaiting deletion, which are no longer in
    // the layout.
    for (QWidget *card : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        card->setSizePolicy(QSizePolicy::Ignored, card->sizePolicy().verticalPolicy());
}
