#pragma once
// The counter bill's views on a registered controller: a test window of a chosen width holding the widgets
// under test, the translation table, and readers of what the summary shows.

#include "counter_bill_fixture.h"

#include "localization/app_translations.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

class BillViewsFixture : public CounterBillFixture
{
protected:
    void SetUp() override
    {
        CounterBillFixture::SetUp();
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    }
    void TearDown() override
    {
        window.reset();
        Navigator::instance().reset();
        CounterBillFixture::TearDown();
    }

    // Shows the widgets one under the other in a window of the given width.
    void host(std::initializer_list<QWidget *> widgets, int width = 1280)
    {
        window = std::make_unique<QWidget>();
        auto *column = new QVBoxLayout(window.get());
        for (QWidget *w : widgets)
            column->addWidget(w);
        window->resize(width, 900);
        window->show();
        QApplication::processEvents();
    }

    // The bill with one line of `itemTotal` rupees on table T1.
    ManualBillController &billOf(double itemTotal)
    {
        ManualBillController &b = registerBill();
        b.setSelectedTable(table("t-1", "T1"));
        b.addItem(dish("d1", "Thali", {variant("full", itemTotal)}));
        return b;
    }

    // The control of that name; lines built since the last event loop turn are shown first.
    template <class T = QWidget> T *find(const QString &name, const QWidget *in = nullptr) const
    {
        QApplication::processEvents();
        T *found = (in ? in : window.get())->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
        return found;
    }

    // The summary lines of that name as "label = value", in order (lines taken out are no longer children).
    QStringList lines(const QString &name) const
    {
        QStringList shown;
        for (const QWidget *line : window->findChildren<QWidget *>(name))
            shown << line->findChild<QLabel *>(QStringLiteral("lineLabel"))->text() + QStringLiteral(" = ") +
                         line->findChild<QLabel *>(QStringLiteral("lineValue"))->text();
        return shown;
    }

    static void type(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<QWidget> window;
};

// A charge as the backend sends it: a whole number stays an integer.
inline payment_settings::Charge savedCharge(const char *name, const char *type, int value, bool active)
{
    payment_settings::Charge c;
    c.name = QString::fromUtf8(name);
    c.type = QString::fromUtf8(type);
    c.value = JsonNumber(value);
    c.isActive = active;
    return c;
}
