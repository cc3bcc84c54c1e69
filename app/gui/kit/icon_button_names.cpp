/*
 * Gives icon-only buttons an accessible name taken from what their icon means. An event filter on
 * the application sees buttons as they are polished or shown, finds a translation key for each and
 * stores the translated name together with a mark. When the locale changes, the marked widgets are
 * looked up and named again.
 */
#include "gui/kit/icon_button_names.h"

#include "gui/theme/app_icon_glyphs.h"
#include "platform/translator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolButton>

namespace
{

// Marks a name given here, so that only those are named again in another language.
constexpr char kNamedByIcon[] = "accessibleNameFromIcon";

// Qt's name of the action behind a line edit's clear button.
constexpr char kLineEditClearAction[] = "_q_qlineeditclearaction";

// The clear button is recognised by its default action before the icon is looked at. An empty
// result means that no name can be derived.
QString actionKeyOf(const QAbstractButton *button)
{
    if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
        if (tool->defaultAction() &&
            tool->defaultAction()->objectName() == QLatin1String(kLineEditClearAction))
            return QStringLiteral("clear");
    }
    const std::optional<AppIcon> glyph = AppIcons::glyphOf(button->icon());
    return glyph ? IconButtonNames::actionKey(*glyph) : QString();
}

void nameIfUnnamed(QAbstractButton *button)
{
    // A marked name may be replaced, which is what lets a language change through. An unmarked
    // name or visible text ends the work here.
    const bool ours = button->property(kNamedByIcon).toBool();
    if ((!ours && !button->accessibleName().isEmpty()) || !button->text().trimmed().isEmpty())
        return;
    const QString key = actionKeyOf(button);
    if (key.isEmpty())
        return;
    button->setAccessibleName(trKey(key));
    button->setProperty(kNamedByIcon, true);
}

class Namer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show can come many times, so a button that had no known glyph when it was polished gets
        // another chance.
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
            if (auto *button = qobject_cast<QAbstractButton *>(watched))
                nameIfUnnamed(button);
        }
        // False lets the event carry on to its widget: the filter only watches.
        return false;
    }
};

void renameAll()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        // nameIfUnnamed puts the mark on buttons only, and the static cast relies on that.
        if (widget->property(kNamedByIcon).toBool())
            nameIfUnnamed(static_cast<QAbstractButton *>(widget));
    }
}

} // namespace

namespace IconButtonNames
{

void install()
{
    // The filter is a child of qApp. When it is deleted this pointer turns null, so repeated calls
    // do nothing just as long as the filter lives.
    static QPointer<Namer> namer;
    if (namer)
        return;
    namer = new Namer(qApp);
    qApp->installEventFilter(namer);
    QObject::connect(&Translator::instance(), &Translator::localeChanged, namer, renameAll);
}

// Both bell glyphs share one key. A glyph that falls to the default gives an empty key, and
// nameIfUnnamed then leaves the button as it is.
QString actionKey(AppIcon glyph)
{
    switch (glyph) {
    case AppIcon::close:
        return QStringLiteral("close");
    case AppIcon::cancel:
        return QStringLiteral("cancel");
    case AppIcon::edit:
        return QStringLiteral("edit");
    case AppIcon::deleteBin:
        return QStringLiteral("delete");
    case AppIcon::add:
        return QStringLiteral("add");
    case AppIcon::remove:
        return QStringLiteral("remove");
    case AppIcon::search:
        return QStringLiteral("search");
    case AppIcon::arrowBack:
        return QStringLiteral("back");
    case AppIcon::chevronLeft:
        return QStringLiteral("previous");
    case AppIcon::chevronRight:
        return QStringLiteral("next");
    case AppIcon::print:
        return QStringLiteral("print");
    case AppIcon::share:
        return QStringLiteral("share");
    case AppIcon::download:
        return QStringLiteral("download");
    case AppIcon::sync:
        return QStringLiteral("sync");
    case AppIcon::bell:
    case AppIcon::bellOutline:
        return QStringLiteral("notifications");
    case AppIcon::settings:
        return QStringLiteral("settings");
    default:
        return {};
    }
}

} // namespace IconButtonNames
