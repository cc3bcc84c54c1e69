#pragma once
// The frame of the customer bottom sheets (the variant sheet, the food details sheet): a white panel with
// rounded top corners, at most `maxWidth` wide and centred on a wide window, at most the given share of the
// window's height; what stands around the panel shows the navigator's barrier through.
//
//   auto *frame = new GuestSheetFrame(0.75);
//   frame->body()->addWidget(...);
//   Navigator::instance().bottomSheet(frame);

#include <QWidget>

class QVBoxLayout;
class QFrame;

class GuestSheetFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maxWidth = 720;

    explicit GuestSheetFrame(qreal maxHeightShare, QWidget *parent = nullptr);

    QVBoxLayout *body() const { return _body; }
    QFrame *panel() const { return _panel; }
    QSize sizeHint() const override;

    // Closes the sheet this frame is the content of, with `result`.
    void close(const QVariant &result = {});

private:
    qreal _maxHeightShare;
    QFrame *_panel;
    QVBoxLayout *_body;
};
