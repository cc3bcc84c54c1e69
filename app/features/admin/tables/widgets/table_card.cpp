#include "features/admin/tables/widgets/table_card.h"

#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/widgets/table_qr_dialog.h"
#include "gen/assets.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/trailing_drop_down_arrow.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

QString TableCard::statusLabel(const QString &key)
{
    // The form offers "Available", the backend says "available": the table has the lower-case words.
    const QString word = trKey(key.toLower());
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1).toLower();
}

TableCard::TableCard(TablesController *controller, TableModel table, Variant variant, QWidget *parent)
    : HoverCard(lookFor(OrderStatusStyle::tableStatusColor(table.status.value_or(QString()))), {}, parent),
      _controller(controller), _table(std::move(table)), _variant(variant), _icon(new QLabel(this)),
      _number(new QLabel(this)), _chip(new QToolButton(this)), _info(new QWidget(this))
{
    setOnTap([this] {
        if (_controller)
            _controller->onEditTableTap(current());
    });
    setObjectName(QStringLiteral("tableCard_") + _table.id.value_or(QString()));
    setAccessibleName(_table.tableNumber.value_or(QString()));
    _icon->setObjectName(QStringLiteral("tableCardIcon"));
    _icon->setFixedSize(kTableIconBox, kTableIconBox);
    _icon->setAlignment(Qt::AlignCenter);
    _number->setObjectName(QStringLiteral("tableCardNumber"));
    _number->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    _number->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _chip->setObjectName(QStringLiteral("tableStatusChip"));
    _chip->setPopupMode(QToolButton::InstantPopup);
    _chip->setCursor(Qt::PointingHandCursor);
    TrailingDropDownArrow::trail(_chip, {.side = kChipArrowSize});
    _info->setObjectName(QStringLiteral("tableCardInfo"));
    // The rows take the room the card has between its header and its buttons; rows that do not fit in a
    // small card are left out rather than drawn over each other.
    _info->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    _info->installEventFilter(this);
    auto *infoRows = new QVBoxLayout(_info);
    infoRows->setContentsMargins(0, 0, 0, 0);
    infoRows->setSpacing(Spacing::s1);

    _header = new QHBoxLayout;
    _header->setSpacing(kHeaderSpacing);
    _header->addWidget(_icon);
    _header->addWidget(_number, 1);
    _header->addWidget(_chip);
    // The chip's own line below the header, for a card too narrow for the number and the chip side by side.
    _chipLine = new QHBoxLayout;
    _chipLine->addStretch();
    auto *actions = new QHBoxLayout;
    auto *edit = actionButton(QStringLiteral("tableEdit"), AppIcon::edit, trKey(QStringLiteral("edit")),
                              AppTheme::primary);
    auto *remove = actionButton(QStringLiteral("tableDelete"), AppIcon::deleteBin,
                                trKey(QStringLiteral("delete")), AppTheme::errorRed);
    auto *qr = actionButton(QStringLiteral("tableQr"), AppIcon::qrCode, trKey(QStringLiteral("tableQrCode")),
                            AppTheme::green);
    connect(edit, &QToolButton::clicked, this, [this] {
        if (_controller)
            _controller->onEditTableTap(current());
    });
    connect(remove, &QToolButton::clicked, this, [this] { _showDeleteConfirmation(); });
    connect(qr, &QToolButton::clicked, this, [this] { _showQrCode(); });
    for (QToolButton *b : {edit, remove, qr})
        actions->addWidget(b);
    actions->addStretch();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kSideMargin, Spacing::s3, kSideMargin, Spacing::s2);
    column->addLayout(_header);
    column->addLayout(_chipLine);
    column->addWidget(_info, 1);
    column->addLayout(actions);

    if (_controller)
        _listWatch = _controller->tableList.addNotifier([this] { rebuild(); });
    rebuild();
}

TableModel TableCard::current() const
{
    return _controller ? _controller->currentVersionOf(_table) : _table;
}

QString TableCard::_getShortStatus(const std::optional<QString> &status)
{
    const QString word = status.value_or(QString()).trimmed().toLower();
    if (word.isEmpty())
        return {};
    if (word == QLatin1String("available"))
        return QStringLiteral("Ava");
    if (word == QLatin1String("occupied"))
        return QStringLiteral("Occ");
    if (word == QLatin1String("reserved"))
        return QStringLiteral("Res");
    const QString shown = statusLabel(word);
    return shown.size() >= 4 ? shown.left(3) : shown;
}

void TableCard::rebuild()
{
    const TableModel table = current();
    const QString number = CustomStringCase::capitalizeFirstLetter(table.tableNumber.value_or(QString()));
    _number->setToolTip(number);
    _number->setAccessibleName(number);
    // Every card has the same three buttons: each is read with the table it acts on.
    for (const char *action : {"tableEdit", "tableDelete", "tableQr"})
        if (auto *button = findChild<QToolButton *>(QLatin1String(action)))
            button->setAccessibleName(button->toolTip() + QLatin1Char(' ') + number);
    StyleRole::set(_chip, Style::Role::solid);
    StyleRole::setTone(_chip, OrderStatusStyle::tableStatusTone(table.status.value_or(QString())));
    StyleRole::setState(_chip, Style::State::compact);
    // A choice of one: each status with its coloured dot, the current one checked and bold.
    auto *menu = new QMenu(_chip);
    menu->setObjectName(QStringLiteral("tableStatusMenu"));
    menu->setLayoutDirection(Qt::LeftToRight);
    auto *choices = new QActionGroup(menu);
    const QString currentStatus = table.status.value_or(QString()).trimmed().toLower();
    if (_controller)
        for (const QString &option : _controller->statusOptions.value()) {
            const QString value = option.toLower();
            const bool isCurrent = value == currentStatus;
            QAction *action =
                menu->addAction(statusDot(OrderStatusStyle::tableStatusColor(value)), statusLabel(option));
            action->setCheckable(true);
            action->setChecked(isCurrent);
            choices->addAction(action);
            if (isCurrent) {
                QFont bold = action->font();
                bold.setBold(true);
                action->setFont(bold);
            }
            connect(action, &QAction::triggered, this, [this, value] { _onStatusChanged(value); });
        }
    delete _chip->menu();
    _chip->setMenu(menu);
    fitHeader();
    fillInfoRows();
    restyle();
}

QIcon TableCard::statusDot(const QColor &colour)
{
    // One icon for each status colour, shared by every card's menu: each drawn picture keeps its painter's
    // engine, and the tables page holds a menu of every status on each card.
    static QHash<QRgb, QIcon> drawn;
    if (const auto found = drawn.constFind(colour.rgba()); found != drawn.cend())
        return *found;
    // The dot of the status; on the checked entry it grows round a white check mark.
    const auto draw = [&colour](bool checked) {
        QPixmap square(kStatusIconSize, kStatusIconSize);
        square.fill(Qt::transparent);
        QPainter painter(&square);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const int side = checked ? kStatusIconSize : kStatusDotSize;
        const QRectF dot((kStatusIconSize - side) / 2.0, (kStatusIconSize - side) / 2.0, side, side);
        painter.drawEllipse(dot);
        if (checked)
            AppIcons::paint(painter, AppIcon::check, dot.adjusted(2, 2, -2, -2), AppTheme::white);
        return square;
    };
    QIcon icon(draw(false));
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active})
        icon.addPixmap(draw(true), mode, QIcon::On);
    drawn.insert(colour.rgba(), icon);
    return icon;
}

void TableCard::fitHeader()
{
    // Room first for the whole number, then for the whole status word: the chip stands beside the number
    // where both fit, else on a line of its own below it; the table icon gives way to a number that needs
    // its room. Only a card too narrow for a part even then shortens it: the number by an ellipsis in its
    // middle (its end tells "Garden 1" from "Garden 2"), the word to its three-letter form.
    const TableModel table = current();
    const QString word = statusLabel(table.status.value_or(QString()).trimmed().toLower());
    const QString number = _number->toolTip();
    const int room = std::max(0, width() - 2 * kSideMargin);
    const int numberWidth = _number->fontMetrics().horizontalAdvance(number);
    const bool iconShown = kTableIconBox + kHeaderSpacing + numberWidth <= room;
    _icon->setVisible(iconShown);
    const int numberRoom = iconShown ? room - kTableIconBox - kHeaderSpacing : room;
    const int wordChip =
        _chip->fontMetrics().horizontalAdvance(word) + kChipArrowSize + kChipArrowSpacing + kChipPadding;
    const bool besideNumber = numberWidth + kHeaderSpacing + wordChip <= numberRoom;
    if ((besideNumber ? _header : _chipLine)->indexOf(_chip) < 0) {
        (besideNumber ? _chipLine : _header)->removeWidget(_chip);
        if (besideNumber)
            _header->addWidget(_chip);
        else
            _chipLine->insertWidget(0, _chip);
    }
    _chip->setText(word.isEmpty() || wordChip > room ? _getShortStatus(table.status) : word);
    _number->setText(_number->fontMetrics().elidedText(number, Qt::ElideMiddle, std::max(0, numberRoom)));
}

void TableCard::resizeEvent(QResizeEvent *event)
{
    HoverCard::resizeEvent(event);
    fitHeader();
    fillInfoRows();
}

namespace
{

struct InfoRow {
    AppIcon glyph;
    QString text;
};

QList<InfoRow> infoRowsOf(const TableModel &table)
{
    QList<InfoRow> rows;
    rows.push_back(
        {AppIcon::people, trKey(QStringLiteral("capacity")) + QLatin1Char(' ') +
                              (table.capacity ? QString::number(*table.capacity) : QStringLiteral("-"))});
    rows.push_back(
        {AppIcon::locationPin, trKey(QStringLiteral("location")) + QLatin1Char(' ') +
                                   (table.location ? CustomStringCase::capitalizeFirstLetter(*table.location)
                                                   : trKey(QStringLiteral("na")))});
    if (table.pricePerHour && *table.pricePerHour > 0)
        rows.push_back({AppIcon::rupee, QStringLiteral("₹") + NumberText::plain(*table.pricePerHour) +
                                            QStringLiteral("/hr")});
    if (!table.amenities.isEmpty())
        rows.push_back({AppIcon::widgets, table.amenities.join(QStringLiteral(", "))});
    return rows;
}

} // namespace

QString TableCard::infoText() const
{
    QStringList lines;
    for (const InfoRow &row : infoRowsOf(current()))
        lines << row.text;
    return lines.join(QLatin1Char('\n'));
}

void TableCard::fillInfoRows()
{
    QLayout *rows = _info->layout();
    // Each item is a row layout: deleting it leaves its widgets, which are retired below.
    while (QLayoutItem *item = rows->takeAt(0))
        delete item;
    for (QWidget *old : _info->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater();
    }
    _infoRowWidgets.clear();
    const QList<InfoRow> shown = infoRowsOf(current());
    for (int i = 0; i < shown.size(); ++i) {
        auto *icon = new QLabel(_info);
        icon->setObjectName(QStringLiteral("tableInfoIcon%1").arg(i + 1));
        icon->setPixmap(
            AppIcons::pixmap(shown[i].glyph, AppTheme::greyText, kInfoIconSize, devicePixelRatioF()));
        auto *text = new QLabel(_info);
        text->setObjectName(QStringLiteral("tableInfoText%1").arg(i + 1));
        StyleRole::set(text, Style::Role::caption);
        text->setText(
            text->fontMetrics().elidedText(shown[i].text, Qt::ElideRight, std::max(0, width() - 60)));
        text->setToolTip(shown[i].text);
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // elided to the card's width
        auto *line = new QHBoxLayout;
        line->setSpacing(Spacing::s1);
        line->addWidget(icon);
        line->addWidget(text, 1);
        _infoRowWidgets.append(QList<QWidget *>{icon, text});
        static_cast<QVBoxLayout *>(rows)->addLayout(line);
    }
    static_cast<QVBoxLayout *>(rows)->addStretch();
    showRowsThatFit();
}

bool TableCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _info && event->type() == QEvent::Resize)
        showRowsThatFit();
    return HoverCard::eventFilter(watched, event);
}

void TableCard::showRowsThatFit()
{
    if (_infoRowWidgets.isEmpty())
        return;
    // Showing a row lays the card out again, which can resize the rows' area from within this call (a
    // chip that moved up beside the number gives the rows its line). That nested call only asks for another
    // pass here, so the rows shown always follow the area's final height.
    if (_fittingRows) {
        _fitAgain = true;
        return;
    }
    const QScopedValueRollback running(_fittingRows, true);
    const int spacing = _info->layout()->spacing();
    int rowHeight = 0;
    for (const QWidget *part : _infoRowWidgets.first())
        rowHeight = std::max(rowHeight, part->sizeHint().height());
    int fitting = 0;
    for (int pass = 0; pass < kMaxFitPasses; ++pass) {
        _fitAgain = false;
        fitting = (_info->height() + spacing) / (rowHeight + spacing);
        for (int i = 0; i < _infoRowWidgets.size(); ++i)
            for (QWidget *part : _infoRowWidgets[i])
                part->setVisible(i < fitting);
        _info->layout()->activate();
        if (!_fitAgain)
            break;
    }
    // The whole list stays a tooltip away when a row is left out.
    setToolTip(fitting < _infoRowWidgets.size() ? infoText() : QString());
}

void TableCard::_onStatusChanged(const QString &value)
{
    const TableModel table = current();
    if (!_controller || value.isEmpty() || value.toLower() == table.status.value_or(QString()).toLower())
        return;
    TablesController &c = *_controller;
    c.selectedTable = table;
    c.selectedStatus = value;
    c.tableNumberController.setText(table.tableNumber.value_or(QString()));
    c.locationController.setText(table.location.value_or(QString()));
    c.capacity = table.capacity.value_or(1);
    c.pricePerHourController.setText(table.pricePerHour ? NumberText::plain(*table.pricePerHour) : QString());
    c.selectedAmenities = QStringList(table.amenities);
    c.editTable(false);
}

QCoro::Task<> TableCard::_showDeleteConfirmation()
{
    QPointer<TablesController> controller = _controller;
    const TableModel table = current();
    const QString title = trKey(QStringLiteral("deleteTable"));
    const QString message = trKey(QStringLiteral("areYouSureYouWantToDeleteTable")) + QLatin1Char(' ') +
                            table.tableNumber.value_or(QString()) + QLatin1Char('?');
    const bool confirmed = co_await UserFeedback::instance().confirm(title, message);
    if (confirmed && controller)
        co_await controller->deleteTable(table);
}

void TableCard::_showQrCode()
{
    TableQrDialog::open(current(), _variant);
}

QToolButton *TableCard::actionButton(const QString &name, AppIcon glyph, const QString &words,
                                     const QColor &hover)
{
    auto *button = new GlyphButton(glyph, AppTheme::textHeading, this);
    button->setObjectName(name);
    // Read and shown on hover by what it does; the glyph says nothing to a screen reader.
    button->setAccessibleName(words);
    button->setToolTip(words);
    button->setCursor(Qt::PointingHandCursor);
    // Drawn in the text colour; under the pointer in `hover`.
    button->setHoverColour(hover);
    StyleRole::set(button, Style::Role::glyph);
    StyleRole::setState(button, Style::State::muted);
    StyleRole::setTone(button, StyleRole::toneOf(hover));
    return button;
}

HoverCard::Look TableCard::lookFor(const QColor &statusColour)
{
    return {.border = AppTheme::lightGrey,
            .hoverBorder = statusColour,
            .borderWidth = 1,
            .hoverBorderWidth = 2,
            .shadow = AppTheme::withOpacity(AppTheme::black, 0.06),
            .hoverShadow = AppTheme::withOpacity(statusColour, 0.35),
            .radius = AppTheme::cardRadius,
            .rise = kRise};
}

void TableCard::restyle()
{
    const QColor colour = OrderStatusStyle::tableStatusColor(current().status.value_or(QString()));
    setLook(lookFor(colour));
    StyleRole::set(_icon, Style::Role::tint);
    StyleRole::setTone(_icon, OrderStatusStyle::tableStatusTone(current().status.value_or(QString())));
    _icon->setPixmap(
        Assets::svg::tables.pixmap(QSize(kTableIconSize, kTableIconSize), colour, devicePixelRatioF()));
}
