#include "features/admin/menu/widgets/menu_variants_dialog.h"

#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QLabel *cell(const QString &text, const QString &name, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QHBoxLayout *threeColumns(QWidget *a, QWidget *b, QWidget *c)
{
    auto *row = new QHBoxLayout;
    row->addWidget(a, 1);
    row->addWidget(b, 1);
    row->addWidget(c, 1);
    return row;
}

void closeDialog(QWidget *content)
{
    Navigator::instance().closeDialog(QVariant(), content);
}

} // namespace

MenuVariantsDialog::MenuVariantsDialog(const MenuItem &item, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuVariantsDialog"));
    setMaximumWidth(kMaxWidth);
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::modal);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, Spacing::s4);
    column->setSpacing(Spacing::s3);
    column->addWidget(header(item));
    column->addWidget(variantList(item));
    auto *close = new QPushButton(trKey(QStringLiteral("close")), this);
    close->setObjectName(QStringLiteral("variantsCloseButton"));
    close->setAccessibleName(close->text());
    close->setMinimumHeight(40);
    StyleRole::set(close, Style::Role::primary);
    connect(close, &QPushButton::clicked, this, [this] { closeDialog(this); });
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    bottom->addWidget(close);
    column->addLayout(bottom);
}

QWidget *MenuVariantsDialog::header(const MenuItem &item)
{
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("variantsHeader"));
    band->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(band, Style::Role::banner);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s2, Spacing::s3);
    auto *icon = new QLabel(band);
    icon->setPixmap(AppIcons::pixmap(AppIcon::restaurantMenu, AppTheme::white, 24));
    row->addWidget(icon);
    auto *titles = new QVBoxLayout;
    QLabel *name = cell(StringExtensions::toTitleCase(item.name.value_or(QString())),
                        QStringLiteral("variantsItemName"));
    name->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    titles->addWidget(name);
    titles->addWidget(cell(trKey(QStringLiteral("selectVariant")), QStringLiteral("variantsSubtitle")));
    row->addLayout(titles, 1);
    auto *close = new QToolButton(band);
    close->setObjectName(QStringLiteral("variantsCloseIcon"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::white));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [this] { closeDialog(this); });
    row->addWidget(close, 0, Qt::AlignTop);
    return band;
}

QWidget *MenuVariantsDialog::variantList(const MenuItem &item)
{
    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    if (item.variants.isEmpty()) {
        column->addWidget(cell(QStringLiteral("No Data"), QStringLiteral("variantsNoData"), Qt::AlignCenter));
        return body;
    }
    column->addLayout(threeColumns(
        cell(trKey(QStringLiteral("label")), QStringLiteral("variantsLabelHeading")),
        cell(trKey(QStringLiteral("keyQuantity")), QStringLiteral("variantsQtyHeading")),
        cell(trKey(QStringLiteral("price")), QStringLiteral("variantsPriceHeading"), Qt::AlignRight)));
    auto *cards = new QWidget;
    auto *cardColumn = new QVBoxLayout(cards);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(Spacing::s2);
    for (const MenuVariants &variant : item.variants) {
        auto *card = new QWidget;
        card->setObjectName(QStringLiteral("variantCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        StyleRole::set(card, Style::Role::panel);
        auto *row = threeColumns(
            cell(StringExtensions::toTitleCase(variant.label.value_or(QString())),
                 QStringLiteral("variantLabel")),
            cell(StringExtensions::toTitleCase(variant.quantityDesc.value_or(QString())),
                 QStringLiteral("variantQuantity")),
            cell(variant.price ? CurrencyExtension::toINRCurrency(*variant.price) : QStringLiteral("-"),
                 QStringLiteral("variantPrice"), Qt::AlignRight));
        row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
        card->setLayout(row);
        cardColumn->addWidget(card);
    }
    auto *scroll = new QScrollArea(body);
    scroll->setWidget(cards);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->availableGeometry().height() : 800;
    scroll->setMaximumHeight(int(screenHeight * 0.4));
    column->addWidget(scroll);
    return body;
}

void MenuVariantsDialog::show(const MenuItem &item)
{
    DialogOptions options;
    options.barrierColor = AppTheme::modalVeil;
    options.name = QStringLiteral("menuVariants");
    Navigator::instance().openDialog(new MenuVariantsDialog(item), options);
}
