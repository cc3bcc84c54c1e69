#pragma once
// One table of the tables pages: its number, a status chip that doubles as the status switch, capacity,
// location, hourly price and amenities (each row with its icon), and the edit, delete and QR buttons. Under
// the pointer it rises and takes a border and shadow in the status colour. The card always shows the current
// version of its table in the tables controller's list.

#include "core/models/response_model/table/table_response.h"
#include "features/admin/tables/widgets/table_qr_poster.h"

#include "gui/kit/hover_card.h"
#include "gui/theme/app_icons.h"

#include <QPropertyNotifier>
#include <QString>

class QHBoxLayout;
class QIcon;
class QLabel;
class QToolButton;
class TablesController;

class TableCard : public HoverCard
{
    Q_OBJECT
public:
    using Variant = TableQrPoster::Variant;

    TableCard(TablesController *controller, TableModel table, Variant variant, QWidget *parent = nullptr);

    // The chip text of a status too long for its card: "Ava", "Occ", "Res", or the first three letters of
    // another word.
    static QString _getShortStatus(const std::optional<QString> &status);
    // A status key's translation with its first letter upper-cased and the rest lower-cased ("Available").
    static QString statusLabel(const QString &key);
    // Saves the table with the chosen status (nothing when it is the status it has).
    void _onStatusChanged(const QString &value);
    QCoro::Task<> _showDeleteConfirmation();
    void _showQrCode();

    TableModel current() const;
    QString infoText() const; // the info rows, one per line

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int kStatusDotSize = 10;
    static constexpr int kStatusIconSize = 16; // a menu entry's icon square; the checked dot fills it
    static constexpr int kChipPadding = 24;    // the chip's side padding and border around its text
    static constexpr int kChipArrowSize = 12;
    static constexpr int kChipArrowSpacing = 4; // between the chip's word and its arrow
    static constexpr int kRise = 5;
    static constexpr int kTableIconBox = 36;
    static constexpr int kTableIconSize = 22;
    static constexpr int kInfoIconSize = 14;
    static constexpr int kSideMargin = 14;
    static constexpr int kMaxFitPasses = 4; // a bound on passes, should rows and room ever keep trading
    static constexpr int kHeaderSpacing = 8;

    void rebuild();
    void fitHeader();
    static QIcon statusDot(const QColor &colour);
    void restyle();
    void fillInfoRows();
    void showRowsThatFit();
    static Look lookFor(const QColor &statusColour);
    QToolButton *actionButton(const QString &name, AppIcon glyph, const QString &words, const QColor &hover);

    TablesController *_controller;
    TableModel _table;
    Variant _variant;
    QHBoxLayout *_header = nullptr;
    QHBoxLayout *_chipLine = nullptr;
    QLabel *_icon;
    QLabel *_number;
    QToolButton *_chip;
    QWidget *_info;
    QList<QList<QWidget *>> _infoRowWidgets; // each info row's icon and text, top to bottom
    bool _fittingRows = false;               // showRowsThatFit is running
    bool _fitAgain = false;                  // the rows' area was resized while it ran
    QPropertyNotifier _listWatch;
};
