#pragma once
// The printed QR tokens of the table form: one 95-pixel tile per token, 12 apart, in list order, wrapping
// onto further rows when the form is narrow. A tile copies its token; its red corner button asks before
// removing it.

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QToolButton;
class TablesController;

class QrTokenTiles : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTileSize = 95;
    static constexpr int kGap = 12;

    explicit QrTokenTiles(TablesController *controller, QWidget *parent = nullptr);

    void setTokens(const QStringList &tokens);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *tile(int index, const QString &token);
    void place();

    QPointer<TablesController> _controller;
    QList<QToolButton *> _tiles;
};
