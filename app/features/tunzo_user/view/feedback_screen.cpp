#include "features/tunzo_user/view/feedback_screen.h"

#include "features/tunzo_user/widgets/guest_screen_bar.h"
#include "features/tunzo_user/widgets/star_rating_row.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kFeedbackInset = 24;

QLabel *heading(const QString &text, int size, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(AppTheme::font(size, QFont::DemiBold));
    StyleRole::set(label, Style::Role::body);
    return label;
}

QWidget *band(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(8);
    line->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(line, Style::Role::band);
    return line;
}

// A multi-line field bound to `field` both ways, `lines` lines high, with its hint.
QPlainTextEdit *textBox(TextFieldController &field, const QString &hint, int lines, const QString &name,
                        QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(hint);
    edit->setPlaceholderText(hint);
    edit->setTabChangesFocus(true);
    edit->setFont(AppTheme::font(AppTheme::textBody));
    StyleRole::set(edit, Style::Role::field);
    const int lineHeight = QFontMetrics(edit->font()).lineSpacing();
    edit->setFixedHeight(lines * lineHeight + 2 * 16);
    edit->setPlainText(field.text());
    QObject::connect(edit, &QPlainTextEdit::textChanged, &field,
                     [edit, &field] { field.setText(edit->toPlainText()); });
    QObject::connect(&field, &TextFieldController::textChanged, edit, [edit](const QString &text) {
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
    });
    return edit;
}

// The bar under the form: white, with a soft shade along its top edge.
class SubmitBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), AppTheme::white);
        QLinearGradient shade(0, 0, 0, 6);
        shade.setColorAt(0, AppTheme::withOpacity(AppTheme::black, 0.08));
        shade.setColorAt(1, AppTheme::withOpacity(AppTheme::black, 0));
        p.fillRect(QRect(0, 0, width(), 6), shade);
    }
};

QVBoxLayout *blockColumn(QWidget *block)
{
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(kFeedbackInset, kFeedbackInset, kFeedbackInset, kFeedbackInset);
    column->setSpacing(0);
    return column;
}

} // namespace

FeedbackScreen::FeedbackScreen(const GuestReach &reach, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("feedbackScreen"));
    StyleRole::set(this, Style::Role::page);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(guestScreenBar(reach, QStringLiteral("Rate your order"), this));
    QScrollArea *scroll = plainScrollArea(guestReadableColumn(buildBody()));
    scroll->setParent(this);
    column->addWidget(scroll, 1);
    column->addWidget(buildSubmitBar());
}

QString FeedbackScreen::overallLabel(int rating)
{
    static const QStringList words{QString(),
                                   QStringLiteral("Poor"),
                                   QStringLiteral("Average"),
                                   QStringLiteral("Good"),
                                   QStringLiteral("Very Good"),
                                   QStringLiteral("Excellent")};
    return rating >= 0 && rating < words.size() ? words[rating] : QString();
}

void FeedbackScreen::mousePressEvent(QMouseEvent *event)
{
    Helpers::hideKeyboard();
    QWidget::mousePressEvent(event);
}

QWidget *FeedbackScreen::buildBody()
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("feedbackBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, Spacing::s5);
    column->setSpacing(0);
    column->addWidget(buildOverall(body));
    column->addWidget(band(body));
    column->addWidget(buildCategories(body));
    column->addWidget(band(body));
    column->addWidget(buildTexts(body));
    column->addSpacing(80);
    column->addStretch(1);
    return body;
}

QWidget *FeedbackScreen::buildOverall(QWidget *parent)
{
    FeedbackController *c = controller();
    auto *block = new QWidget(parent);
    QVBoxLayout *column = blockColumn(block);
    auto *question =
        heading(QStringLiteral("How was your overall experience?"), AppTheme::textDisplay, block);
    question->setAlignment(Qt::AlignCenter);
    column->addWidget(question);
    column->addSpacing(Spacing::s6);
    column->addWidget(new StarRatingRow(c->overallRating,
                                        {.name = QStringLiteral("overallRating"),
                                         .label = QStringLiteral("Overall experience"),
                                         .size = 44,
                                         .gap = 6},
                                        block),
                      0, Qt::AlignHCenter);
    column->addSpacing(Spacing::s4);
    _overallWord = new QLabel(block);
    _overallWord->setObjectName(QStringLiteral("overallRatingWord"));
    _overallWord->setFont(AppTheme::font(AppTheme::textTitle));
    _overallWord->setAlignment(Qt::AlignCenter);
    StyleRole::setTone(_overallWord, Style::Tone::midGrey);
    column->addWidget(_overallWord);
    auto showWord = [this, c] { _overallWord->setText(overallLabel(c->overallRating.value())); };
    showWord();
    _followOverall = c->overallRating.addNotifier(showWord);
    return block;
}

QWidget *FeedbackScreen::buildCategories(QWidget *parent)
{
    FeedbackController *c = controller();
    struct Category {
        const char *label;
        const char *name;
        QProperty<int> *rating;
    };
    const Category categories[] = {
        {"Food Quality", "foodQuality", &c->foodQuality},
        {"Food Taste", "foodTaste", &c->foodTaste},
        {"Service Quality", "serviceQuality", &c->serviceQuality},
        {"Delivery Speed", "deliverySpeed", &c->deliverySpeed},
        {"Cleanliness", "cleanliness", &c->cleanliness},
        {"Value for Money", "valueForMoney", &c->valueForMoney},
    };
    auto *block = new QWidget(parent);
    QVBoxLayout *column = blockColumn(block);
    column->addWidget(heading(QStringLiteral("Rate your experience"), AppTheme::textHeading, block));
    column->addSpacing(Spacing::s5);
    bool first = true;
    for (const Category &category : categories) {
        if (!first)
            column->addSpacing(Spacing::s4);
        first = false;
        auto *row = new QHBoxLayout;
        const QString label = QString::fromLatin1(category.label);
        auto *caption = new QLabel(label, block);
        caption->setFont(AppTheme::font(15, QFont::Medium));
        StyleRole::set(caption, Style::Role::body);
        row->addWidget(caption, 1);
        row->addWidget(new StarRatingRow(
            *category.rating,
            {.name = QString::fromLatin1(category.name), .label = label, .size = 28, .gap = 4}, block));
        column->addLayout(row);
    }
    return block;
}

QWidget *FeedbackScreen::buildTexts(QWidget *parent)
{
    FeedbackController *c = controller();
    auto *block = new QWidget(parent);
    QVBoxLayout *column = blockColumn(block);
    column->addWidget(heading(QStringLiteral("Share your feedback"), AppTheme::textHeading, block));
    column->addSpacing(Spacing::s4);
    column->addWidget(textBox(c->featureRequestField, trKey(QStringLiteral("anySuggestions")), 3,
                              QStringLiteral("featureRequestField"), block));
    column->addSpacing(Spacing::s4);
    column->addWidget(textBox(c->commentsField, trKey(QStringLiteral("tellUsMore")), 4,
                              QStringLiteral("commentsField"), block));
    return block;
}

QWidget *FeedbackScreen::buildSubmitBar()
{
    auto *bar = new SubmitBar(this);
    bar->setObjectName(QStringLiteral("feedbackSubmitBar"));
    auto *row = new QVBoxLayout(bar);
    row->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    QPushButton *submit = DialogParts::filledButton(bar, QStringLiteral("SUBMIT FEEDBACK"), AppTheme::coral,
                                                    QStringLiteral("submitFeedback"));
    submit->setAccessibleName(QStringLiteral("SUBMIT FEEDBACK"));
    submit->setFixedHeight(52);
    QFont font = AppTheme::font(AppTheme::textTitle, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    submit->setFont(font);
    QPointer<FeedbackController> c = controller();
    connect(submit, &QPushButton::clicked, this, [c] {
        if (c)
            GuardedZone::spawn(c->submitFeedback());
    });
    row->addWidget(guestReadableColumn(submit));
    return bar;
}
