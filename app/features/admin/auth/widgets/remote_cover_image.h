#pragma once
// An image loaded from a web address and drawn to cover the whole widget, cropped where the proportions
// differ. Empty until the image has arrived; `failed` when it cannot be loaded or decoded.

#include <QImage>
#include <QUrl>
#include <QWidget>

class RemoteCoverImage : public QWidget
{
    Q_OBJECT
public:
    explicit RemoteCoverImage(const QUrl &url, QWidget *parent = nullptr);
    ~RemoteCoverImage() override;

    QUrl url() const { return _url; }
    bool hasImage() const { return !_image.isNull(); }

Q_SIGNALS:
    void loaded();
    void failed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showImage(const QByteArray &bytes);

    QUrl _url;
    QImage _image;
};
