// Texts the code looks up by a literal are keys of the table, or texts that mean no key. A title-cased or
// spaced form of a key ("Please Valid Mobile" for `pleaseValidMobile`), or a key's English text, would miss
// the entry and show English in Hindi too; the code looks such texts up under the key itself.

#include "localization/app_translations.h"
#include "localization/key_flow_scan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

QString folded(const QString &text)
{
    QString letters;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            letters += c.toLower();
    return letters;
}

// The literal texts passed to trKey or trParams in the application's sources, with their files.
QList<std::pair<QString, QString>> lookedUpLiterals()
{
    static const QRegularExpression call(
        QStringLiteral(R"re(tr(?:Key|Params)\(\s*(?:QStringLiteral\()?"((?:[^"\\]|\\.)*)")re"));
    QList<std::pair<QString, QString>> found;
    QDirIterator files(QStringLiteral(TUNZO_SOURCE_DIR "/app"), {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto it = call.globalMatch(source); it.hasNext();)
            found.push_back({it.next().captured(1), file.fileName()});
    }
    return found;
}

TEST(LookedUpKeys, NoLiteralIsAnotherFormOfAKey)
{
    const auto english = AppTranslations::keys().value(QStringLiteral("en_US"));
    QHash<QString, QString> keyByForm;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        keyByForm.insert(folded(it.key()), it.key());
        keyByForm.insert(folded(it.value()), it.key());
    }
    // The window title: no entry, shown as written (`tunzo` is the product's web address).
    const QSet<QString> asWritten{QStringLiteral("TUNZo")};

    const auto literals = lookedUpLiterals();
    ASSERT_GT(literals.size(), 20) << "the scan finds the application's look-ups";
    for (const auto &[text, file] : literals) {
        if (english.contains(text) || asWritten.contains(text) || folded(text).isEmpty())
            continue;
        const QString key = keyByForm.value(folded(text));
        EXPECT_TRUE(key.isEmpty()) << file.toStdString() << ": \"" << text.toStdString()
                                   << "\" is looked up; the table holds it as `" << key.toStdString() << "`";
    }
}

// The forms a key reaches a look-up through a variable in: each fixture's misspelt key is found, under the
// name it travels by.
TEST(LookedUpKeys, ScanFollowsKeysThroughVariables)
{
    struct Case {
        const char *form;
        const char *source;
        const char *through;
    };
    const Case cases[] = {
        {"constant",
         R"(const QString kTitle = QStringLiteral("ordreCancelled"); void f() { trKey(kTitle); })", "kTitle"},
        {"table of structs",
         R"(struct Option { QString value; QString labelKey; };
            const Option kOptions[] = {{"upi", "upi"}, {"cash", "cahs"}};
            void f(const Option &option) { trKey(option.labelKey); })",
         "labelKey"},
        {"designated entry",
         R"(struct Tab { QString name; QString titleKey; };
            void f() { Tab tab{.name = "a", .titleKey = "dashbaord"}; trKey(tab.titleKey); })",
         "titleKey"},
        {"parameter",
         R"(QLabel *caption(const QString &labelKey, QWidget *parent) { return new QLabel(trKey(labelKey), parent); }
            void g() { caption(QStringLiteral("invoiceNo"), nullptr); caption(QStringLiteral("custmerName"), nullptr); })",
         "caption"},
        {"parameter passed on",
         R"(QLabel *tile(const QString &labelKey) { return new QLabel(trKey(labelKey)); }
            void g() { for (const char *key : {"grScans", "grCopeid"}) tile(QString::fromLatin1(key)); })",
         "key"},
        {"pairs in a loop",
         R"(const QList<std::pair<QString, QString>> kTypes{{QStringLiteral("amount"), QStringLiteral("lyRewardAmont")}};
            void g() { for (const auto &[type, key] : kTypes) trKey(key); })",
         "key"},
    };
    for (const Case &c : cases) {
        const auto found = KeyFlowScan::literalsReachingVariableLookUps(
            {{QStringLiteral("/app/area/view.cpp"), QString::fromUtf8(c.source)}});
        QStringList literals;
        for (const auto &f : found)
            literals << f.literal + u'@' + f.through;
        const QStringList english = AppTranslations::keys().value(QStringLiteral("en_US")).keys();
        const auto misspelt = std::find_if(found.cbegin(), found.cend(), [&](const KeyFlowScan::Found &f) {
            return !english.contains(f.literal);
        });
        ASSERT_NE(misspelt, found.cend()) << c.form << ": found " << literals.join(u' ').toStdString();
        EXPECT_EQ(misspelt->through.toStdString(), c.through) << c.form;
    }
}

// Texts that reach a look-up through a constant, a table entry or a parameter are keys of the table too,
// apart from the listed ones that still wait for their keys (a list that only shrinks).
TEST(LookedUpKeys, TextsReachingALookUpThroughAVariableAreKeys)
{
    QFile listFile(QStringLiteral(TUNZO_SOURCE_DIR "/tests/localization/unkeyed_lookups.txt"));
    ASSERT_TRUE(listFile.open(QIODevice::ReadOnly));
    QSet<QString> listed;
    for (const QString &line : QString::fromUtf8(listFile.readAll()).split(u'\n'))
        if (!line.isEmpty() && !line.startsWith(u'#'))
            listed.insert(line);

    const auto english = AppTranslations::keys().value(QStringLiteral("en_US"));
    const QString appRoot = QStringLiteral(TUNZO_SOURCE_DIR "/app");
    const auto found = KeyFlowScan::literalsReachingVariableLookUps(KeyFlowScan::readSources(appRoot));
    ASSERT_GT(found.size(), 40) << "the scan follows the application's key tables";
    QSet<QString> stillUnkeyed;
    for (const auto &f : found) {
        const QString entry = QDir(appRoot).relativeFilePath(f.path) + QStringLiteral(": ") + f.literal;
        if (english.contains(f.literal))
            continue;
        stillUnkeyed.insert(entry);
        EXPECT_TRUE(listed.contains(entry))
            << f.path.toStdString() << ": \"" << f.literal.toStdString() << "\" reaches a look-up as `"
            << f.through.toStdString() << "` but is no key of the table";
    }
    for (const QString &entry : listed)
        EXPECT_TRUE(stillUnkeyed.contains(entry))
            << entry.toStdString() << " is a key now (or gone): take it off unkeyed_lookups.txt";
}

} // namespace
