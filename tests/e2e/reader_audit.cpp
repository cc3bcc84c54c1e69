#include "reader_audit.h"

#include "localization/app_translations.h"
#include "support/screen_user.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>
#include <algorithm>

namespace
{

bool isControl(QAccessibleInterface *node)
{
    switch (node->role()) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
        return true;
    default:
        return ScreenUser::isClickable(node);
    }
}

// The words of the translation table in one language, and the English words whose Hindi differs.
struct TableWords {
    QSet<QString> all;
    QSet<QString> englishWithHindi;
};

const TableWords &tableWords()
{
    static const TableWords words = [] {
        TableWords w;
        const auto &table = AppTranslations::keys();
        const QHash<QString, QString> english = table.value(QStringLiteral("en_US"));
        const QHash<QString, QString> hindi = table.value(QStringLiteral("hi_IN"));
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString word = it.value().trimmed();
            const QString translated = hindi.value(it.key()).trimmed();
            w.all << word << translated;
            if (!translated.isEmpty() && translated != word)
                w.englishWithHindi << word;
        }
        return w;
    }();
    return words;
}

// A name that reads like an identifier in the code ("InputText", "menuEditButton"), not like words.
bool readsLikeAnIdentifier(const QString &name, const QWidget *widget)
{
    // Lower camel case ("menuEditButton"), or words of three letters or more run together ("InputText"); a
    // name such as "WiFi" reads as a word.
    static const QRegularExpression camel(
        QStringLiteral("^(?:[a-z][a-z0-9]*(?:[A-Z][a-z0-9]*)+|[A-Z][a-z]{2,}(?:[A-Z][a-z]{2,})+)$"));
    // A brand spelled in camel case is a word too.
    static const QSet<QString> brands{QStringLiteral("WhatsApp")};
    if (widget && name == widget->objectName())
        return true;
    if (brands.contains(name))
        return false;
    return camel.match(name).hasMatch() && !tableWords().all.contains(name);
}

// Controls whose text is shown as written, in English on Hindi pages too: the buttons of the board's
// download dialog, the invoice form's "Send via WhatsApp", its app bar's buttons and its dish picker's search
// field, the password recovery's e-mail field, and every control of the counter's and the invoice form's
// custom item dialogs, of the counter's charges dialogs and of the counter bill's action rows ("Print", "View
// Invoice", "BILL").
bool keepsItsTextAsWritten(const QObject *object)
{
    static const QSet<QString> names{
        QStringLiteral("orderDownloadCancel"), QStringLiteral("orderDownloadRangeClear"),
        QStringLiteral("forgotEmailField"),    QStringLiteral("shareInvoiceButton"),
        QStringLiteral("appBarCreateInvoice"), QStringLiteral("menuSearchField")};
    static const QSet<QString> holders{
        QStringLiteral("customPosItemDialog"),  QStringLiteral("customItemDialog"),
        QStringLiteral("manageChargesDialog"),  QStringLiteral("addChargeDialog"),
        QStringLiteral("desktopBottomActions"), QStringLiteral("mobileViewCartBar")};
    for (const QObject *inside = object->parent(); inside; inside = inside->parent()) {
        if (holders.contains(inside->objectName()))
            return true;
    }
    return names.contains(object->objectName());
}

// A switch the program draws or a check box: it must say whether it is on.
bool isSwitch(const QObject *object)
{
    if (qobject_cast<const QCheckBox *>(object))
        return true;
    if (!qobject_cast<const QAbstractButton *>(object))
        return false;
    const QString type = QString::fromLatin1(object->metaObject()->className());
    return type.contains(QLatin1String("Switch")) || type.contains(QLatin1String("Toggle"));
}

} // namespace

namespace ReaderAudit
{

QStringList faults(Language language)
{
    QStringList found;
    for (QAccessibleInterface *node : ScreenUser::nodes()) {
        QObject *object = node->object();
        auto *widget = qobject_cast<QWidget *>(object);
        // Items of a list or table (cells, entries) are read by their text; the controls are widgets and the
        // entries of menus.
        if (!(widget || qobject_cast<QAction *>(object)) || !isControl(node))
            continue;
        const QString name = node->text(QAccessible::Name).trimmed();
        // On this desktop a combo box is named by the entry it shows, which may be a sign ("%").
        const bool shownEntry = node->role() == QAccessible::ComboBox && !name.isEmpty();
        const auto fault = [&](const char *kind) {
            found << QStringLiteral("%1: %2 %3 \"%4\"")
                         .arg(QString::fromLatin1(kind),
                              QString::fromLatin1(object->metaObject()->className()), object->objectName(),
                              name);
        };
        if (!shownEntry &&
            std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            fault("no name");
        else if (readsLikeAnIdentifier(name, widget))
            fault("an object name");
        else if (language == Language::hindi && tableWords().englishWithHindi.contains(name) &&
                 !keepsItsTextAsWritten(object))
            fault("English on a Hindi page");
        if (isSwitch(object) && !node->state().checkable)
            fault("a switch without its state");
    }
    found.removeDuplicates();
    return found;
}

} // namespace ReaderAudit
