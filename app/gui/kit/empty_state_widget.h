#pragma once
// The empty and error placeholder: an optional image, a bold title and an optional grey subtitle, centred.

#include <QString>
#include <QWidget>
#include <optional>

class EmptyStateWidget : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString imagePath;
        QString title;
        QString subtitle;
        std::optional<int> imageWidth;
        std::optional<int> imageHeight;
    };
    explicit EmptyStateWidget(Options options, QWidget *parent = nullptr);

private:
    QWidget *buildImage(const Options &options, QSize size);
};
