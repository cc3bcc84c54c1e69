#pragma once
// What the guest search benchmarks share: the search page of a visit shown in a desktop-wide window with its
// search box focused, and the keystrokes a guest types into it ("pan", then erased again).

#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/search_menu_screen.h"
#include "shell/guest_wiring.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>

namespace GuestSearchPage
{

inline const QList<Qt::Key> keystrokes{Qt::Key_P,         Qt::Key_A,         Qt::Key_N,
                                       Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};

struct Shown {
    SearchMenuScreen *page;
    QLineEdit *field; // focused
};

// Shows the search page of `visit` filling `window` (1280 × 800); delete the page before the visit goes.
inline Shown show(QWidget &window, UserOrderController *visit)
{
    window.resize(1280, 800);
    auto *screen = new SearchMenuScreen(*visit, GuestWiring::guestReach(), &window);
    screen->setGeometry(window.rect());
    window.show();
    QApplication::processEvents();
    auto *field = screen->findChild<QLineEdit *>(QStringLiteral("searchMenuField"));
    field->setFocus();
    return {screen, field};
}

} // namespace GuestSearchPage
