/*
 * Lets the owner enter the review link, save it, test it and switch the review QR on or off. The
 * typed text reaches the controller through a binding, and the buttons start controller
 * coroutines. What comes back arrives through the settings property: its notifier runs refresh(),
 * which shows or hides the test button and the switch row and sets the switch. The card therefore
 * keeps no copy of the settings.
 */
#include "features/admin/review/view/review_link_setup_card.h"

#include "features/admin/review/controller/google_review_controller.h"
#include "features/admin/review/view/note_icon.h"
#include "features/admin/review/view/review_link_help.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/single_flight_action.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// The visible text doubles as the accessible name, while `name` is the object name and does not
// change with the language.
QPushButton *linkButton(const QString &text, const QString &name, AppIcon icon, Style::Role role,
                        QWidget *parent)
{
    auto *button = new QPushButton(AppIcons::icon(icon, AppTheme::primary), text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, role);
    return button;
}

// The object name is set before attach(), which builds the icon's own name from it.
QLabel *policyNote(QWidget *parent)
{
    auto *note = new QLabel(trKey(QStringLiteral("grPolicyNote")), parent);
    note->setObjectName(QStringLiteral("grPolicyNote"));
    NoteIcon::attach(note, AppIcon::shield, AppTheme::grey);
    note->setWordWrap(true);
    StyleRole::set(note, Style::Role::note);
    return note;
}

} // namespace

// _enableQr is created inside _switchRow, so _switchRow has to stay declared before it in the
// class.
ReviewLinkSetupCard::ReviewLinkSetupCard(GoogleReviewController &controller, QWidget *parent)
    : GoogleReviewCard(trKey(QStringLiteral("grSetupTitle")), nullptr, parent), _controller(&controller),
      _testLink(linkButton(trKey(QStringLiteral("grTestLink")), QStringLiteral("grTestLink"),
                           AppIcon::openInNew, Style::Role::secondary, this)),
      _switchRow(new QWidget(this)), _enableQr(new QCheckBox(trKey(QStringLiteral("grEnableQr")), _switchRow))
{
    setObjectName(QStringLiteral("reviewLinkSetupCard"));
    // Each action runs once at a time: Save and the field's Enter share one.
    const auto run = [this](QCoro::Task<void> (GoogleReviewController::*action)()) {
        return singleFlightAction(_controller.data(), action);
    };
    // Built once and then copied into the field and the Save button. Calling run() separately for
    // each would make two actions, and Enter followed by a click could start two saves.
    const std::function<void()> saveLink = run(&GoogleReviewController::saveLink);

    auto *field = new AppTextField({.label = trKey(QStringLiteral("grInputLabel")),
                                    .hint = trKey(QStringLiteral("grInputHint")),
                                    .keyboardType = KeyboardType::url,
                                    .autocorrect = false,
                                    .enableSuggestions = false,
                                    .onEditingComplete = saveLink},
                                   this);
    field->setObjectName(QStringLiteral("grInput"));
    field->lineEdit()->setObjectName(QStringLiteral("grInputEdit"));
    field->lineEdit()->setAccessibleName(trKey(QStringLiteral("grInputLabel")));
    // saveLink() takes no argument; the text it works on comes from the line edit bound here.
    controller.inputCtrl.bind(field->lineEdit());
    body()->addWidget(field);

    auto *help = linkButton(trKey(QStringLiteral("grHowToFind")), QStringLiteral("grHowToFind"),
                            AppIcon::help, Style::Role::link, this);
    connect(help, &QPushButton::clicked, this, [this] {
        if (_controller)
            showReviewLinkHelp(*_controller);
    });
    body()->addWidget(help, 0, Qt::AlignLeft);

    auto *buttons = new QHBoxLayout;
    auto *save = new ActionButtonWidget(
        {.onTap = saveLink, .text = trKey(QStringLiteral("save")), .icon = AppIcon::check, .showIcon = true},
        this);
    save->setObjectName(QStringLiteral("grSave"));
    save->setAccessibleName(save->text());
    buttons->addWidget(save);
    connect(_testLink, &QPushButton::clicked, this, run(&GoogleReviewController::testLink));
    // The outlined button takes the height of the Save pill and stands level with it.
    const QMargins face = ActionButtonWidget::faceMargins();
    // The Save widget's height includes margins around its visible face, so they are taken off
    // here and given back as the margins of testSlot. With a height of 48 and margins of 4 above
    // and below, the button would be 40 high in a slot of 48, and both faces would line up.
    _testLink->setFixedHeight(ActionButtonWidget::heightWithText() - face.top() - face.bottom());
    StyleRole::setState(_testLink, Style::State::compact);
    auto *testSlot = new QVBoxLayout;
    testSlot->setContentsMargins(face);
    testSlot->addWidget(_testLink);
    buttons->addLayout(testSlot);
    buttons->addStretch(1);
    body()->addLayout(buttons);

    auto *switchLayout = new QVBoxLayout(_switchRow);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    auto *divider = new QFrame(_switchRow);
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    switchLayout->addWidget(divider);
    _enableQr->setObjectName(QStringLiteral("grEnableQr"));
    _enableQr->setAccessibleName(_enableQr->text());
    // Mirroring the layout puts the toggle at the right of its text.
    _enableQr->setLayoutDirection(Qt::RightToLeft);
    StyleRole::set(_enableQr, Style::Role::toggle);
    switchLayout->addWidget(_enableQr);
    // The switch follows the saved settings: a click asks the backend and the answer moves it.
    connect(_enableQr, &QCheckBox::clicked, this, [this](bool on) {
        refresh();
        if (_controller)
            GuardedZone::spawn(_controller->setEnabled(on));
    });
    body()->addWidget(_switchRow);
    body()->addWidget(policyNote(this));

    // The notifier member ends the subscription when the card is destroyed. It does not fire for
    // the present value, so refresh() is called once by hand.
    _settingsNotifier = controller.settings.addNotifier([this] { refresh(); });
    refresh();
}

void ReviewLinkSetupCard::refresh()
{
    if (!_controller)
        return;
    const bool configured = _controller->isConfigured();
    _testLink->setVisible(configured);
    _switchRow->setVisible(configured);
    // Settings not loaded yet count as switched off.
    const auto settings = _controller->settings.value();
    _enableQr->setChecked(settings && settings->isEnabled);
}
