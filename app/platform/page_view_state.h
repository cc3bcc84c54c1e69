#pragma once
// A page that holds a choice of the user's which no controller keeps (the chosen panel, a tab). The navigator
// builds a page anew when the language changes; it hands the old page's choice to the new one, so the user
// stays where they were.
//
//   class SettingScreen : public QWidget, public PageViewState { … };

#include <QVariant>

class PageViewState
{
public:
    virtual ~PageViewState() = default;
    // What the rebuilt page needs to show the same view; an invalid value when there is nothing to keep.
    virtual QVariant viewState() const = 0;
    // Called on the new page, right after it is built, with the old page's state.
    virtual void restoreViewState(const QVariant &state) = 0;
};
