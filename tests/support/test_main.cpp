// GoogleTest main for every test program: the program's application object on the offscreen platform, and
// fresh HOME and XDG folders for each test so no test touches the real user's files or sees another test's.

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

#include "gui/helpers/widget_user_feedback.h"
#include "gui/kit/icon_button_names.h"
#include "gui/kit/popup_windows_accessible.h"
#include "gui/kit/scroll_area_accessible.h"
#include "gui/kit/table_view_accessible.h"
#include "gui/theme/application_style_sheet.h"
#include "platform/get.h"
#include "platform/guarded_application.h"
#include "platform/navigator.h"
#include "session/session_state.h"
#include "shell/feature_builders.h"

namespace
{

class IsolatedHome : public testing::EmptyTestEventListener
{
    std::unique_ptr<QTemporaryDir> _dir;

    void OnTestStart(const testing::TestInfo &) override
    {
        _dir = std::make_unique<QTemporaryDir>();
        const QString base = _dir->path();
        for (const char *sub : {"home", "data", "config", "cache", "runtime"})
            QDir(base).mkpath(QString::fromLatin1(sub));
        qputenv("HOME", (base + "/home").toUtf8());
        qputenv("XDG_DATA_HOME", (base + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (base + "/config").toUtf8());
        qputenv("XDG_CACHE_HOME", (base + "/cache").toUtf8());
        qputenv("XDG_RUNTIME_DIR", (base + "/runtime").toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (base + "/home/Documents").toUtf8());
        QFile::setPermissions(base + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void OnTestEnd(const testing::TestInfo &) override
    {
        // Every test starts with an empty registry and navigator.
        Navigator::instance().reset();
        Get::reset();
        SessionState::instance().reset();
        UserFeedback::install(std::make_unique<WidgetUserFeedback>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        _dir.reset();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Offscreen, except under the desktop screen reader (tests/e2e/desktop_reader), which gives the program a
    // display and an accessibility bus.
    if (!qEnvironmentVariableIsSet("TUNZO_DESKTOP_SCREEN_READER"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Asia/Kolkata");
    GuardedApplication app(argc, argv);
    ScrollAreaAccessible::install();
    PopupWindowsAccessible::install();
    TableViewAccessible::install();
    IconButtonNames::install();
    UserFeedback::install(std::make_unique<WidgetUserFeedback>());
    // The widgets under test wear the program's palette and style sheet.
    ApplicationStyle::install();
    // As the program does before its root binding.
    installFeatureBuilders();
    QCoreApplication::setOrganizationName(QStringLiteral("TunzoTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tunzo_tests"));
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new IsolatedHome);
    return RUN_ALL_TESTS();
}
