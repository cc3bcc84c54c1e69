/*
 * Shows the QR tokens as fixed-size tiles, placed by hand in rows without a layout object.
 * setTokens() rebuilds the tiles and place() positions them, then and on each resize. Placement
 * and heightForWidth() share columnsFor(), which keeps the height reported to the parent in step
 * with the rows drawn. Clicks go to the controller; the tiles change only when setTokens() is
 * called again.
 */
#include "features/admin/tables/widgets/qr_token_tiles.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "gui/kit/glyph_button.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QToolButton>
#include <algorithm>

namespace
{

constexpr int kRemoveSize = 18;
constexpr int kGlyphSize = 36;

// The last tile in a row needs no gap after it, so one gap is added to the width first: 309 px
// gives 321 / 107 = 3 columns, 308 px gives 2. The floor of 1 keeps the divisions by the column
// count valid.
int columnsFor(int width)
{
    return std::max(1, (width + QrTokenTiles::kGap) / (QrTokenTiles::kTileSize + QrTokenTiles::kGap));
}

} // namespace

QrTokenTiles::QrTokenTiles(TablesController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("qrTokenTiles"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void QrTokenTiles::setTokens(const QStringList &tokens)
{
    // A tile's own remove button can lead here inside its click: the old tiles are hidden now, deleted later.
    for (QToolButton *old : std::as_const(_tiles)) {
        old->hide();
        old->deleteLater();
    }
    // The tiles are all made anew because each remembers its index for removal, and taking one out
    // shifts those after it.
    _tiles.clear();
    for (int i = 0; i < tokens.size(); ++i)
        _tiles << tile(i, tokens[i]);
    setVisible(!tokens.isEmpty());
    place();
    // The number of rows may have changed at the same width, so the parent layout must ask for the
    // height again.
    updateGeometry();
}

QToolButton *QrTokenTiles::tile(int index, const QString &token)
{
    auto *tile = new QToolButton(this);
    tile->setObjectName(QStringLiteral("qrTokenTile%1").arg(index + 1));
    tile->setText(QStringLiteral("QR %1").arg(index + 1));
    tile->setAccessibleName(tile->text());
    tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tile->setIcon(QIcon(AppIcons::pixmap(AppIcon::qrCode, AppTheme::primary, kGlyphSize, 2.0)));
    tile->setIconSize(QSize(kGlyphSize, kGlyphSize));
    tile->setFixedSize(kTileSize, kTileSize);
    tile->setCursor(Qt::PointingHandCursor);
    StyleRole::set(tile, Style::Role::fieldBox);
    QFont bold = tile->font();
    bold.setBold(true);
    tile->setFont(bold);
    tile->setToolTip(trKey(QStringLiteral("Tap to copy:")) + QLatin1Char(' ') + token);
    QPointer<TablesController> controller = _controller;
    connect(tile, &QToolButton::clicked, tile, [controller, token] {
        if (controller)
            controller->copyQrCodeToClipboard(token);
    });
    // The cross in the white the style sheet gives a red dot.
    auto *remove = new GlyphButton(AppIcon::close, kRemoveSize - 6, tile);
    remove->setObjectName(QStringLiteral("qrTokenRemove%1").arg(index + 1));
    remove->setAccessibleName(trKey(QStringLiteral("Remove QR Code")) + QStringLiteral(" %1").arg(index + 1));
    StyleRole::set(remove, Style::Role::dot);
    StyleRole::setTone(remove, Style::Tone::danger);
    // 95 - 18 - 2 = 75, so the 18 px button sits 2 px in from the top and right edges.
    remove->setGeometry(kTileSize - kRemoveSize - 2, 2, kRemoveSize, kRemoveSize);
    // Removal goes by the zero-based index, while the names and labels count from 1.
    connect(remove, &QToolButton::clicked, remove, [controller, index] {
        if (controller)
            GuardedZone::spawn(controller->confirmAndRemoveQrCode(index));
    });
    // A child made after its parent was shown stays hidden until it is shown itself.
    tile->show();
    return tile;
}

int QrTokenTiles::heightForWidth(int width) const
{
    if (_tiles.isEmpty())
        return 0;
    // Rounds up: 5 tiles in 3 columns give (5 + 3 - 1) / 3 = 2 rows, so 2 * 95 + 12 = 202 px.
    const int rows = (static_cast<int>(_tiles.size()) + columnsFor(width) - 1) / columnsFor(width);
    return rows * kTileSize + (rows - 1) * kGap;
}

QSize QrTokenTiles::sizeHint() const
{
    // Prefers a single row: 3 tiles ask for 309 x 95. With no tiles the width is still that of
    // one, but the height is 0.
    const int count = std::max(1, static_cast<int>(_tiles.size()));
    const int width = count * kTileSize + (count - 1) * kGap;
    return {width, heightForWidth(width)};
}

QSize QrTokenTiles::minimumSizeHint() const
{
    // The minimum is one tile wide, so a narrow form can squeeze the row and make it wrap.
    return {kTileSize, _tiles.isEmpty() ? 0 : kTileSize};
}

void QrTokenTiles::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void QrTokenTiles::place()
{
    // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1, at (107, 107).
    const int columns = columnsFor(width());
    for (int i = 0; i < _tiles.size(); ++i)
        _tiles[i]->move((i % columns) * (kTileSize + kGap), (i / columns) * (kTileSize + kGap));
}
