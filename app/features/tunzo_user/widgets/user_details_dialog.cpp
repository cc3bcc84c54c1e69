#include "features/tunzo_user/widgets/user_details_dialog.h"

#include "features/tunzo_user/controller/user_invoice_controller.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/digits_only_formatter.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/rounded_button.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// A wrapped plain text in the font given and the colour of its role ("title", "body" or "caption").
QLabel *plain(QWidget *parent, const QString &text, int size, QFont::Weight weight, Style::Role role,
              const QString &name = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(AppTheme::font(size, weight));
    StyleRole::set(l, role);
    return l;
}

} // namespace

UserDetailsDialog::UserDetailsDialog(GuestReach reach, const QString &purpose, OnSubmit onSubmit,
                                     const std::optional<QString> &mobile, const std::optional<QString> &name,
                                     QWidget *parent)
    : QWidget(parent), _reach(std::move(reach)), _onSubmit(std::move(onSubmit))
{
    setObjectName(QStringLiteral("userDetailsDialog"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::surface);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s2);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("userDetailsClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::black));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    top->addWidget(close);
    auto *title = plain(this, QStringLiteral("WhatsApp & Profile Info"), AppTheme::textTitle, QFont::Bold,
                        Style::Role::title);
    title->setAlignment(Qt::AlignCenter);
    top->addWidget(title, 1);
    top->addSpacing(close->sizeHint().width());
    outer->addLayout(top);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *host = new QWidget;
    auto *centre = new QHBoxLayout(host);
    auto *content = new QWidget(host);
    content->setMaximumWidth(480);
    centre->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(Spacing::s3);

    QWidget *badge = DialogParts::iconBadge(content, AppIcon::chat, AppTheme::primary, 80);
    badge->setObjectName(QStringLiteral("userDetailsBadge"));
    column->addWidget(badge, 0, Qt::AlignHCenter);
    auto *heading = plain(content, QStringLiteral("Digital Bill & Order History"), AppTheme::textDisplay,
                          QFont::Bold, Style::Role::title);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    auto *sentence =
        plain(content, QStringLiteral("Enter your details ") + purpose.trimmed(), AppTheme::textBody,
              QFont::Normal, Style::Role::caption, QStringLiteral("userDetailsPurpose"));
    sentence->setAlignment(Qt::AlignCenter);
    column->addWidget(sentence);

    auto *benefits = new QFrame(content);
    benefits->setObjectName(QStringLiteral("userDetailsBenefits"));
    StyleRole::set(benefits, Style::Role::tint);
    StyleRole::setTone(benefits, Style::Tone::success);
    auto *benefitColumn = new QVBoxLayout(benefits);
    const struct {
        AppIcon icon;
        const char *title;
        const char *text;
    } rows[] = {
        {AppIcon::shield, "100% Private & Secured",
         "Your phone number will NEVER be displayed or shared with the restaurant."},
        {AppIcon::chat, "Instant WhatsApp Bills",
         "Receive eco-friendly digital receipts directly on WhatsApp."},
        {AppIcon::history, "Order History Sync & Control",
         "View your past order history across restaurants or manage and delete history anytime."},
    };
    for (const auto &r : rows) {
        auto *line = new QHBoxLayout;
        line->addWidget(new IconView(r.icon, AppTheme::green, 22, benefits), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->addWidget(
            plain(benefits, QString::fromUtf8(r.title), AppTheme::textBody, QFont::Bold, Style::Role::title));
        texts->addWidget(plain(benefits, QString::fromUtf8(r.text), AppTheme::textSmall, QFont::Normal,
                               Style::Role::caption));
        line->addLayout(texts, 1);
        benefitColumn->addLayout(line);
    }
    column->addWidget(benefits);

    _name = new AppTextField({.label = trKey(QStringLiteral("name")),
                              .hint = trKey(QStringLiteral("name")),
                              .textCapitalization = TextCapitalization::words,
                              .initialText = name.value_or(QString())},
                             content);
    _name->setObjectName(QStringLiteral("userDetailsName"));
    _name->lineEdit()->setAccessibleName(trKey(QStringLiteral("name")));
    column->addWidget(_name);
    _mobile = new AppTextField({.label = trKey(QStringLiteral("whatsAppNumber")),
                                .hint = trKey(QStringLiteral("whatsAppNumber")),
                                .keyboardType = KeyboardType::phone,
                                .maxLength = 10,
                                .inputFormatters = {digitsOnlyFormatter()},
                                .initialText = mobile.value_or(QString())},
                               content);
    _mobile->setObjectName(QStringLiteral("userDetailsMobile"));
    _mobile->lineEdit()->setAccessibleName(trKey(QStringLiteral("whatsAppNumber")));
    column->addWidget(_mobile);
    auto *confirm = new PrimaryButton(
        trKey(QStringLiteral("confirm")) + QStringLiteral(" & Continue 🚀"), [this] { submit(); }, {}, 0,
        content);
    confirm->setObjectName(QStringLiteral("userDetailsConfirm"));
    confirm->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    confirm->setMinimumWidth(0);
    confirm->setMaximumWidth(QWIDGETSIZE_MAX);
    column->addWidget(confirm);

    column->addWidget(plain(content, QStringLiteral("Frequently Asked Questions (FAQ)"), AppTheme::textTitle,
                            QFont::Bold, Style::Role::title));
    const std::pair<const char *, const char *> faq[] = {
        {"Q: Will the restaurant see my phone number?",
         "No. Your phone number is strictly encrypted and used by TUNZo to deliver digital WhatsApp receipts "
         "and "
         "sync your order history."},
        {"Q: Can I view or delete my order history?",
         "Yes! You can view your past orders under Invoices/History and choose to clear or delete your order "
         "history at any time."},
        {"Q: Why do I need to enter my WhatsApp number?",
         "Entering your WhatsApp number enables digital green bills without paper waste and provides "
         "real-time "
         "status updates on your table orders."},
    };
    for (const auto &[q, a] : faq) {
        column->addWidget(
            plain(content, QString::fromUtf8(q), AppTheme::textBody, QFont::DemiBold, Style::Role::body));
        column->addWidget(
            plain(content, QString::fromUtf8(a), AppTheme::textLabel, QFont::Normal, Style::Role::caption));
    }
    column->addStretch(1);
    scroll->setWidget(host);
    outer->addWidget(scroll, 1);
}

void UserDetailsDialog::submit()
{
    const QString name = _name->text().trimmed();
    const QString mobile = _mobile->text().trimmed();
    if (name.isEmpty() || mobile.isEmpty()) {
        Helpers::showSnackBar(trKey(QStringLiteral("pleaseBothNameMob")));
        return;
    }
    // Ten digits: a number kept from an earlier visit is not typed through the field's rule.
    const bool tenDigits = mobile.size() == 10 && std::all_of(mobile.begin(), mobile.end(),
                                                              [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!tenDigits) {
        Helpers::showSnackBar(trKey(QStringLiteral("pleaseValidMobile")));
        return;
    }
    auto onSubmit = _onSubmit;
    const GuestReach reach = _reach; // the dialog may go with its closing
    Navigator::instance().closeDialog(QVariant(), this);
    StorageService().setUserInfo({name, mobile});
    reach.connectLiveEvents(mobile, name);
    reach.fillOrderForm(name, mobile);
    reach.registerPushToken();
    if (onSubmit)
        onSubmit(name, mobile);
}

UserDetailsDialog *showUserDetailsDialog(const GuestReach &reach, const QString &purpose,
                                         UserDetailsDialog::OnSubmit onSubmit,
                                         const std::optional<QString> &mobile,
                                         const std::optional<QString> &name)
{
    auto *dialog = new UserDetailsDialog(reach, purpose, std::move(onSubmit), mobile, name);
    QWidget *root = Navigator::instance().root();
    dialog->setMinimumSize(root->size());
    Navigator::instance().openDialog(dialog, {.barrierColor = Qt::white, .dismissible = false});
    return dialog;
}

void showUserDetailsDialogForInvoice(const GuestReach &reach, UserInvoiceController *controller)
{
    StorageService storage;
    const QString name = controller->customerNameField.isEmpty() ? storage.userFullName().value_or(QString())
                                                                 : controller->customerNameField;
    const QString mobile = controller->customerMobileField.isEmpty()
                               ? storage.userMobile().value_or(QString())
                               : controller->customerMobileField;
    QPointer<UserInvoiceController> guard(controller);
    UserDetailsDialog *dialog = showUserDetailsDialog(
        reach, trKey(QStringLiteral("toReceiveBill")),
        [guard, connectLiveEvents = reach.connectLiveEvents](const QString &n, const QString &m) {
            if (!guard)
                return;
            guard->customerNameField = n;
            guard->customerMobileField = m;
            StorageService().setUserInfo({n, m});
            connectLiveEvents(m, n);
            (void)guard->fetchInvoices(m);
            // The bills page works with this very instance: its route registers it.
            UserInvoiceController *instance = guard;
            instance->setParent(nullptr);
            Navigator::instance().to(PageRoutes::userInvoices, QVariant::fromValue(instance));
        },
        mobile, name);
    // Until a submission hands it over, the controller lives with the dialog.
    if (!controller->parent())
        controller->setParent(dialog);
}
