#include "features/admin/tables/widgets/table_qr_dialog.h"

#include "app_services/restaurant_logo.h"
#include "app_services/table_qr_theme.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/widgets/qr_gradient_dialog.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/glyph_button.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

TableQrDialog::TableQrDialog(TablesController *controller, TableModel table, TableQrPoster::Variant variant,
                             QWidget *parent)
    : QWidget(parent), _controller(controller), _table(std::move(table)), _region(new QWidget(this)),
      _poster(new TableQrPoster(variant, _region)), _scroll(new QScrollArea(this)),
      _progress(new CircularProgress(AppTheme::white, 40, 4, this))
{
    setObjectName(QStringLiteral("tableQrDialog"));
    auto *regionLayout = new QVBoxLayout(_region);
    regionLayout->setContentsMargins(0, 0, 0, 0);
    regionLayout->addWidget(_poster);
    _buttons << roundButton(QStringLiteral("qrClose"), AppIcon::close, trKey(QStringLiteral("close")),
                            AppTheme::primary);
    _buttons << roundButton(QStringLiteral("qrColours"), AppIcon::palette,
                            trKey(QStringLiteral("customGradient")), AppTheme::primary);
    const bool desktop = variant == TableQrPoster::Variant::desktop;
    _buttons << (desktop ? roundButton(QStringLiteral("qrDownload"), AppIcon::download,
                                       trKey(QStringLiteral("saveQr")), AppTheme::primary)
                         : roundButton(QStringLiteral("qrShare"), AppIcon::share,
                                       trKey(QStringLiteral("shareQr")), AppTheme::whatsAppGreen));
    connect(_buttons[0], &QToolButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    connect(_buttons[1], &QToolButton::clicked, this, [] { QrGradientDialog::open(); });
    connect(_buttons[2], &QToolButton::clicked, this, [this, desktop] {
        QPointer<TablesController> c = _controller;
        if (!c)
            return;
        if (desktop) {
            c->captureAndSaveQr();
            return;
        }
        const auto restaurant = SessionState::instance().currentRestaurant();
        c->shareTableQrViaWhatsApp(c->currentVersionOf(_table),
                                   restaurant ? restaurant->name.value_or(QString()) : QString());
    });

    _scroll->setWidget(_region);
    _scroll->setWidgetResizable(false);
    _scroll->setFrameShape(QFrame::NoFrame);
    StyleRole::set(_scroll, Style::Role::bare);
    _progress->setObjectName(QStringLiteral("qrRestaurantProgress"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->addWidget(_scroll);
    column->addWidget(_progress, 0, Qt::AlignCenter);
    connect(&SessionState::instance(), &SessionState::currentRestaurantChanged, this, [this] { refresh(); });

    if (_controller) {
        _controller->qrCaptureKey = _region;
        _notifiers.push_back(_controller->isCapturingQr.addNotifier([this] {
            for (QToolButton *b : _buttons)
                b->setVisible(!_controller->isCapturingQr.value());
        }));
    }
    TableQrTheme &theme = TableQrTheme::current();
    _notifiers.push_back(theme.bindableIndex().addNotifier([this] { refresh(); }));
    _notifiers.push_back(theme.bindableStartColor().addNotifier([this] { refresh(); }));
    _notifiers.push_back(theme.bindableEndColor().addNotifier([this] { refresh(); }));
    refresh();
    _region->setFixedSize(_poster->width(), _poster->height());
    placeButtons();
    setFixedWidth(TableQrPoster::kWidth + 24);
    setMinimumHeight(std::min(_region->height() + 14, 720));
}

QString TableQrDialog::qrDataOf(const TableModel &table)
{
    return table.qrCodeUrl.value_or(trKey(QStringLiteral("noQrCodeUrlAvailable")));
}

bool TableQrDialog::isWaitingForRestaurant() const
{
    return !_progress->isHidden();
}

void TableQrDialog::refresh()
{
    const TableModel table = _controller ? _controller->currentVersionOf(_table) : _table;
    const auto restaurant = SessionState::instance().currentRestaurant();
    _scroll->setHidden(!restaurant);
    _progress->setHidden(restaurant.has_value());
    const QString logoUrl = restaurant ? restaurant->logoUrl.value_or(QString()) : QString();
    if (logoUrl != _logoUrl) {
        _logoUrl = logoUrl;
        _poster->setLogo(QImage());
        GuardedZone::spawn(loadLogo(logoUrl));
    }
    TableQrPoster::Content content;
    content.restaurantName = restaurant ? restaurant->name.value_or(QString()) : QString();
    content.tableNumber = table.tableNumber.value_or(QString());
    content.qrData = qrDataOf(table);
    content.gradient = TableQrTheme::current().colors();
    content.creditLine = QStringLiteral("tunzoMessage");
    _poster->setContent(content);
}

QCoro::Task<void> TableQrDialog::loadLogo(QString logoUrl)
{
    QPointer<TableQrDialog> self(this);
    const std::optional<QImage> logo = co_await RestaurantLogo::load(logoUrl);
    if (self && logo && self->_logoUrl == logoUrl)
        self->_poster->setLogo(*logo);
}

QToolButton *TableQrDialog::roundButton(const QString &name, AppIcon glyph, const QString &words,
                                        const QColor &colour)
{
    auto *button = new GlyphButton(glyph, 22, _region);
    button->setObjectName(name);
    // Read and shown on hover by what it does; the glyph says nothing to a screen reader.
    button->setAccessibleName(words);
    button->setToolTip(words);
    button->setColour(colour);
    button->setFixedSize(40, 40);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::floating);
    StyleRole::setTone(button, StyleRole::toneOf(colour));
    return button;
}

void TableQrDialog::placeButtons()
{
    const int w = _poster->width();
    _buttons[0]->move(16, 16);
    _buttons[2]->move(w - 16 - 40, 16);
    _buttons[1]->move(w - 16 - 40 - 10 - 40, 16);
    for (QToolButton *b : _buttons)
        b->raise();
}

TableQrDialog *TableQrDialog::open(TableModel table, TableQrPoster::Variant variant)
{
    auto *dialog = new TableQrDialog(Get::maybeFind<TablesController>(), std::move(table), variant);
    Navigator::instance().openDialog(dialog, {.dismissible = true, .name = QStringLiteral("tableQr")});
    return dialog;
}
