#pragma once
// The settings fixture with the program's route table declared and the settings controller registered as a
// sign-in registers it: tests open the settings pages by route at a window width and find their controls.

#include "settings_fixture.h"

#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "shell/app_routes.h"
#include "support/widget_test_support.h"

class RoutedSettingsFixture : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        Get::put(std::exchange(controller, nullptr), true);
        declareAppRoutes();
    }

    // Opens `route` in a window `width` wide; the page, or null when it was refused.
    static QWidget *open(const QString &route, int width)
    {
        QWidget *root = Navigator::instance().root();
        root->resize(width, 800);
        root->show();
        QWidget *page = Navigator::instance().to(route);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return page;
    }

    template <class T = QWidget> static T *find(const char *name) { return WidgetTest::onPage<T>(name); }
};
