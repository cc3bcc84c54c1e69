#pragma once
// Plays a Lottie vector animation: each frame is rendered into an image on a timer and drawn
// fitted inside the widget's box, keeping its proportions. The animation loops for as long as the view
// is shown.
//
//   auto *cooking = new LottieView(QStringLiteral(":/assets/lottie/coking.json"), this);

#include <QImage>
#include <QWidget>
#include <memory>

class LottieAnimation;
class QTimer;

class LottieView : public QWidget
{
    Q_OBJECT
public:
    explicit LottieView(const QString &resourcePath, QWidget *parent = nullptr);
    ~LottieView() override;

    // False when the file is missing or is no animation; the view then stays empty.
    bool isLoaded() const { return static_cast<bool>(_animation); }
    int frameCount() const;
    int currentFrame() const { return _frame; }
    // Renders `frame` at the widget's current size (also while hidden).
    void showFrame(int frame);
    const QImage &image() const { return _image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void advance();
    QRect targetRect() const;

    std::unique_ptr<LottieAnimation> _animation;
    QTimer *_timer;
    QImage _image;
    int _frame = 0;
};
