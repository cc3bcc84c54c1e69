/*
 * Builds a column of collapsible cards from a fixed table of translation keys. The constructor
 * adds one card per entry, and in each card the question button's checked state alone decides
 * whether the answer label shows. No card knows of another, so opening one leaves the rest as they
 * are. The texts are looked up once, while the list is built.
 */
#include "features/admin/support/support_faq_list.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The question's translation key; its answer is under the key followed by "Answer".
struct FaqEntry {
    const char *key;
    AppIcon icon;
};

// The order here is the order on the page. An entry needs two translations: "faqViewPayments" also
// needs "faqViewPaymentsAnswer".
constexpr FaqEntry kFaq[] = {
    {"faqUpdateQrUpi", AppIcon::qrCode},      {"faqViewPayments", AppIcon::payments},
    {"faqTechnicalIssues", AppIcon::warning}, {"faqManageMenu", AppIcon::restaurant},
    {"faqOrderHistory", AppIcon::history},    {"faqCustomerComplaints", AppIcon::chat},
};

QWidget *faqCard(const FaqEntry &entry, int index, QWidget *parent)
{
    auto *card = new QFrame(parent);
    // The index counts from 0, so the first card holds faqQuestion0 and faqAnswer0.
    card->setObjectName(QStringLiteral("faqCard%1").arg(index));
    StyleRole::set(card, Style::Role::card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    auto *question = new QToolButton(card);
    question->setObjectName(QStringLiteral("faqQuestion%1").arg(index));
    const QString key = QString::fromLatin1(entry.key);
    question->setText(trKey(key));
    question->setIcon(AppIcons::icon(entry.icon, AppTheme::primary));
    question->setIconSize(QSize(20, 20));
    question->setAccessibleName(trKey(key));
    question->setCheckable(true);
    question->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A tool button has a fixed size policy by default and would not fill the card's width.
    question->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    StyleRole::set(question, Style::Role::disclosure);
    auto *answer = new QLabel(trKey(key + QStringLiteral("Answer")), card);
    answer->setObjectName(QStringLiteral("faqAnswer%1").arg(index));
    answer->setWordWrap(true);
    StyleRole::set(answer, Style::Role::note);
    // The button starts unchecked and toggled fires only on a change, so the label has to be
    // hidden here to match it.
    answer->hide();
    QObject::connect(question, &QToolButton::toggled, answer, &QWidget::setVisible);
    column->addWidget(question);
    column->addWidget(answer);
    return card;
}

} // namespace

SupportFaqList::SupportFaqList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("supportFaqList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s2);
    int index = 0;
    for (const FaqEntry &entry : kFaq)
        column->addWidget(faqCard(entry, index++, this));
}
