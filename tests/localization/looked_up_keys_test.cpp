// Texts the code looks up by a literal are keys of the table, or texts that mean no key. A title-cased or
// spaced form of a key ("Please Valid Mobile" for `pleaseValidMobile`), or a key's English text, would miss
// the entry and show English in Hindi too; the code looks such texts up under the key itself.

#include "localization/app_translations.h"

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

} // namespace
