/*
 * Opens the stock screen over a running service and lets a test click and read its controls.
 * open() needs the sync controller that SetUp() registers, starts the service before building the
 * screen, and then looks up the controller. tap() settles the page after the click, so a widget
 * found earlier may have been replaced by then.
 */
#pragma once
// The stock page on the test's stock book: opened at a window width, settled, and driven by the names of
// its controls.

#include "inventory_service_fixture.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/view/inventory_screen.h"
#include "support/widget_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

class InventoryScreenTest : public InventoryServiceFixture
{
protected:
    void SetUp() override
    {
        InventoryServiceFixture::SetUp();
        WidgetTest::putSyncController();
    }
    void TearDown() override
    {
        delete screen;
        UserFeedback::install(nullptr);
        InventoryServiceFixture::TearDown();
    }

    // Does not delete a screen that is already open. A test that opens twice deletes the old one
    // and removes its controller first.
    void open(int width)
    {
        startService();
        screen = new InventoryScreen;
        controller = Get::find<InventoryController>();
        WidgetTest::showIn(screen, width);
        settleUi();
    }

    void settleUi()
    {
        // processEvents() alone leaves objects waiting on deleteLater() alive, so these are
        // flushed too. Several rounds are run because handling one event can post another.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void tap(const QString &name)
    {
        QWidget *w = WidgetTest::named(screen, name);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settleUi();
    }

    QString text(QWidget *within, const QString &name)
    {
        auto *label = WidgetTest::named<QLabel>(within, name);
        return label ? label->text() : QString();
    }

    // Becomes null when a test deletes the screen itself, which makes the delete in TearDown()
    // harmless.
    QPointer<InventoryScreen> screen;
    InventoryController *controller = nullptr;
};
