#include "features/admin/support/support_faq_list.h"

#include "gui/theme/app_theme.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

struct FaqEntry {
    const char *question;
    const char *answer;
    const char *icon;
};

constexpr FaqEntry kFaq[] = {
    {"Faq Update Qr Upi", "Go To Qr/Upi Section And Upload New Qr Images Or Update Upi Id.", "▦"},
    {"Faq View Payments", "Check The Payments Tab In The Admin Panel To See All Completed Transactions.",
     "💳"},
    {"Faq Technical Issues", "Use Chat, Call, Or Email From This Screen To Reach The Support Team.", "⚠"},
    {"Faq Manage Menu", "Navigate To The Menu Section To Add, Update, Or Delete Menu Items And Categories.",
     "🍴"},
    {"Faq Order History", "Yes! Go To Order History Section To View All Past Orders.", "🕘"},
    {"Faq Customer Complaints",
     "Use Chat Or Call Options To Communicate With Customers Directly Or Escalate Issues.", "💬"},
};

QWidget *faqCard(const FaqEntry &entry, int index, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("faqCard%1").arg(index));
    card->setStyleSheet(
        QStringLiteral("#faqCard%1 { background: white; border-radius: 12px; border: 1px solid %2; }")
            .arg(index)
            .arg(AppTheme::lightGrey.name()));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 12, 8);
    auto *question = new QToolButton(card);
    question->setObjectName(QStringLiteral("faqQuestion%1").arg(index));
    question->setText(QString::fromUtf8(entry.icon) + QStringLiteral("   ") +
                      QString::fromUtf8(entry.question));
    question->setCheckable(true);
    question->setToolButtonStyle(Qt::ToolButtonTextOnly);
    question->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The text colour is set: the application palette's button text is white.
    question->setStyleSheet(QStringLiteral("QToolButton { border: none; text-align: left; font-weight: 600; "
                                           "padding: 6px; color: %1; }")
                                .arg(AppTheme::nearBlack.name()));
    auto *answer = new QLabel(QString::fromUtf8(entry.answer), card);
    answer->setObjectName(QStringLiteral("faqAnswer%1").arg(index));
    answer->setWordWrap(true);
    answer->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 10px; color: %2;")
                              .arg(AppTheme::hoverGrey.name(), AppTheme::greyText.name()));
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
    column->setSpacing(10);
    int index = 0;
    for (const FaqEntry &entry : kFaq)
        column->addWidget(faqCard(entry, index++, this));
}
