#pragma once
// The header of every staff page. The full bar (desktop windows, not in an app bar) greets the restaurant and
// runs the live clock; the compact row (narrow windows, or inside the page frame's app bar) names the
// restaurant or the current section. Both end with the printer badge, the sync icon, the sound settings and
// the account menu.

#include <QProperty>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;

class AdminHeaderWidget : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        std::optional<bool> showBackButton; // none: the route decides (compact form only)
        bool inAppBar = false;
    };
    explicit AdminHeaderWidget(Options options, QWidget *parent = nullptr);
    explicit AdminHeaderWidget(QWidget *parent = nullptr) : AdminHeaderWidget(Options(), parent) {}

    bool isFullBar() const { return _full; }
    bool _shouldShowBackButton() const;
    void _handleFallbackBack();
    QString getHeaderText() const;
    // Each space-separated word with its first character upper-cased and the rest lower-cased; a blank name
    // stays as it is.
    static QString capitalizeWords(const QString &name);

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    void build();
    void refreshTexts();
    void onBack();

    Options _options;
    bool _full = false;
    bool _built = false;
    QLabel *_title = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
