#pragma once
// The language switch: English or Hindi. A tap stores the choice and switches the application's locale, so
// every page that follows the locale shows its texts again in the new language.

#include <QWidget>

class LanguageKnobSwitch;
class QLabel;

class LanguageToggleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageToggleWidget(QWidget *parent = nullptr);

    static bool isHindi();
    // Stores the other language and switches the locale to it.
    static void toggle();

private:
    void refresh();

    QLabel *_title;
    QLabel *_current;
    LanguageKnobSwitch *_switch;
};
