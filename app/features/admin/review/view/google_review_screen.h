#pragma once
// The Google review page: the link setup card, the statistics card once a link is set up, and the review
// QR card. One column on a narrow window (setup, QR, statistics); two top-aligned columns at 3 : 2 on a wide
// one (setup and statistics left, QR right). A spinner while the first load runs. Embedded in the settings
// panel it is the content alone; as a page of its own it has the sub-page app bar and a scroll view that
// reloads the settings when pulled.

#include "platform/controller_lease.h"

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <optional>

class GoogleReviewController;
class QVBoxLayout;

class GoogleReviewScreen : public QWidget
{
    Q_OBJECT
public:
    // The review screens that registered the controller remove it when the last of them goes, so the next
    // screen (or the next account signed in) starts from a fresh load.
    explicit GoogleReviewScreen(bool embedded = false, QWidget *parent = nullptr);
    ~GoogleReviewScreen() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildContent();
    void refresh();
    void arrange(bool wide);

    ControllerLease<GoogleReviewController> _lease;
    QPointer<GoogleReviewController> _controller;
    QWidget *_content;
    QWidget *_spinner;
    QWidget *_cards;
    QWidget *_setup;
    QWidget *_stats;
    QWidget *_qr;
    std::optional<bool> _wide;
    QPropertyNotifier _settingsNotifier;
    QPropertyNotifier _loadingNotifier;
};
