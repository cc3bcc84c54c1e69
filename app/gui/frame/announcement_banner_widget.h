#pragma once
// The announcement strip above every page: a full-width warning strip with the backend's message while an
// announcement is active and its text is not empty; nothing otherwise, and nothing at all when no
// SystemStatusController is registered.

#include <QProperty>
#include <QWidget>

class QLabel;

class AnnouncementBannerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AnnouncementBannerWidget(QWidget *parent = nullptr);

    bool isStripShown() const { return !isHidden(); }
    QString message() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void refresh();

    QLabel *_text;
    QPropertyNotifier _activeNotifier;
    QPropertyNotifier _messageNotifier;
};
