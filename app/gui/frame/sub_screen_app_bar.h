#pragma once
// The app bar of narrow sub-pages: a back arrow, the bold title, and at the right either the given actions or
// the optional printer badge and Save button.

#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>

class SubScreenAppBar : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString title;
        std::function<void()> onBack; // none: go back
        std::function<void()> onSave;
        QList<QWidget *> actions; // when given, the whole right-hand group
        QColor backgroundColour;
        bool showPrinterBadge = false;
    };
    explicit SubScreenAppBar(Options options, QWidget *parent = nullptr);
};
