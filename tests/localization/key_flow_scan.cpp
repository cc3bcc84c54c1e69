#include "localization/key_flow_scan.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace KeyFlowScan
{
namespace
{

const QString kLiteral = QStringLiteral(
    R"re((?:QStringLiteral\(|QLatin1String\(|QString(?:::fromLatin1|::fromUtf8)?\(|u8?)?"((?:[^"\\]|\\.)*)"\)?)re");

QString unescaped(QString text)
{
    text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

// The text of a lone literal argument (`"x"`, `QStringLiteral("x")`), or a null text.
QString literalOf(const QString &argument)
{
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(kLiteral));
    const auto match = whole.match(argument.trimmed());
    return match.hasMatch() ? unescaped(match.captured(1)) : QString();
}

// The top-level comma-separated parts of the bracket opened just before `from`; nothing when it never closes.
QStringList topLevelParts(const QString &text, qsizetype from)
{
    QStringList parts;
    QString current;
    int depth = 0;
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            current += c;
            if (c == u'\\' && i + 1 < text.size())
                current += text[++i];
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"') {
            quote = c;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (depth == 0) {
                if (!current.trimmed().isEmpty() || !parts.isEmpty())
                    parts << current.trimmed();
                return parts;
            }
            --depth;
        } else if (c == u',' && depth == 0) {
            parts << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    return {};
}

// The name an argument carries: `option.labelKey` → labelKey, `*_reason` → _reason,
// `QString::fromLatin1(key)` → key; a null text for anything else.
QString carriedName(QString argument)
{
    static const QRegularExpression conversion(QStringLiteral(
        R"re(^(?:QString::fromLatin1|QString::fromUtf8|QString|QLatin1String)\s*\((.*)\)$)re"));
    static const QRegularExpression chain(
        QStringLiteral(R"re(^[*&]?\s*(?:[A-Za-z_]\w*\s*(?:\.|->)\s*)*([A-Za-z_]\w*)$)re"));
    argument = argument.trimmed();
    for (auto m = conversion.match(argument); m.hasMatch(); m = conversion.match(argument))
        argument = m.captured(1).trimmed();
    const auto m = chain.match(argument);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString braceBody(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth == 0)
            return text.mid(open + 1, i - open - 1);
    }
    return {};
}

// The member names of a struct body in their order (nested types and member functions left out).
QStringList memberNames(const QString &body)
{
    QStringList names;
    QString statement;
    int depth = 0;
    static const QRegularExpression lastName(QStringLiteral(R"re((\w+)\s*(?:=[^;]*|\{[^;]*\})?\s*$)re"));
    for (const QChar c : body) {
        if (c == u'{')
            ++depth;
        else if (c == u'}')
            --depth;
        if (c == u';' && depth == 0) {
            const QString declaration = statement.section(u'=', 0, 0);
            QString withoutComments;
            for (const QString &line : statement.split(u'\n'))
                withoutComments += line.section(QStringLiteral("//"), 0, 0) + u' ';
            if (!declaration.contains(u'(') && !withoutComments.contains(QStringLiteral("struct ")))
                if (const auto m = lastName.match(withoutComments.trimmed()); m.hasMatch())
                    names << m.captured(1);
            statement.clear();
        } else if (depth == 0 && c != u'}') {
            statement += c;
        }
    }
    return names;
}

class Scan
{
public:
    explicit Scan(const QList<Source> &sources) : _sources(sources) {}

    QList<Found> run()
    {
        static const QRegularExpression lookUp(QStringLiteral(R"re(\btr(?:Key|Params)\()re"));
        for (qsizetype s = 0; s < _sources.size(); ++s)
            for (auto it = lookUp.globalMatch(_sources[s].text); it.hasNext();) {
                const QStringList args = topLevelParts(_sources[s].text, it.next().capturedEnd());
                if (!args.isEmpty() && literalOf(args.first()).isNull())
                    follow(s, carriedName(args.first()));
            }
        while (!_pending.isEmpty()) {
            const auto [source, name] = _pending.takeFirst();
            bindings(source, name);
            parameters(source, name);
            loopLists(source, name);
            structuredBindings(source, name);
            structFields(source, name);
        }
        return _found;
    }

private:
    void follow(qsizetype source, const QString &name)
    {
        if (name.isEmpty())
            return;
        const QString id = QString::number(source) + u':' + name;
        if (_followed.contains(id))
            return;
        _followed.insert(id);
        _pending.push_back({source, name});
    }

    void found(qsizetype source, const QString &literal, const QString &name)
    {
        const QString id = QString::number(source) + u':' + name + u':' + literal;
        if (!_reported.contains(id)) {
            _reported.insert(id);
            _found.push_back({literal, _sources[source].path, name});
        }
    }

    // `name = "x"`, `kName{"x"}`, `.name = "x"`.
    void bindings(qsizetype source, const QString &name)
    {
        const QRegularExpression binding(QStringLiteral(R"re((?<![\w>])\.?%1\s*(?:\[\])?\s*(?:=|\{)\s*)re")
                                             .arg(QRegularExpression::escape(name)) +
                                         kLiteral);
        for (auto it = binding.globalMatch(_sources[source].text); it.hasNext();)
            found(source, unescaped(it.next().captured(1)), name);
    }

    // A parameter of a function defined here: what the callers in the same folder pass in its place.
    void parameters(qsizetype source, const QString &name)
    {
        static const QRegularExpression definition(
            QStringLiteral(R"re(\b(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:->[^{;]*)?(?::[^;{]*)?\{)re"));
        static const QSet<QString> keywords{QStringLiteral("if"), QStringLiteral("for"),
                                            QStringLiteral("while"), QStringLiteral("switch"),
                                            QStringLiteral("catch")};
        const QRegularExpression parameter(
            QStringLiteral(R"re(\b%1\s*(?:=.*)?$)re").arg(QRegularExpression::escape(name)));
        for (auto it = definition.globalMatch(_sources[source].text); it.hasNext();) {
            const auto match = it.next();
            if (keywords.contains(match.captured(1)))
                continue;
            const QStringList declared = match.captured(2).split(u',');
            for (qsizetype index = 0; index < declared.size(); ++index)
                if (declared[index].trimmed().contains(u' ') &&
                    parameter.match(declared[index].trimmed()).hasMatch())
                    callers(source, match.captured(1), index);
        }
    }

    void callers(qsizetype source, const QString &function, qsizetype index)
    {
        const QString folder = QFileInfo(_sources[source].path).path();
        const QRegularExpression call(
            QStringLiteral(R"re(\b%1\s*\()re").arg(QRegularExpression::escape(function)));
        for (qsizetype s = 0; s < _sources.size(); ++s) {
            if (QFileInfo(_sources[s].path).path() != folder)
                continue;
            for (auto it = call.globalMatch(_sources[s].text); it.hasNext();) {
                const QStringList args = topLevelParts(_sources[s].text, it.next().capturedEnd());
                if (args.size() <= index)
                    continue;
                if (const QString literal = literalOf(args[index]); !literal.isNull())
                    found(s, literal, function);
                else
                    follow(s, carriedName(args[index]));
            }
        }
    }

    // `for (const char *name : {"a", "b"})`.
    void loopLists(qsizetype source, const QString &name)
    {
        const QRegularExpression loop(
            QStringLiteral(R"re(for\s*\([^;:)]*\b%1\s*:\s*\{)re").arg(QRegularExpression::escape(name)));
        for (auto it = loop.globalMatch(_sources[source].text); it.hasNext();)
            for (const QString &part : topLevelParts(_sources[source].text, it.next().capturedEnd()))
                if (const QString literal = literalOf(part); !literal.isNull())
                    found(source, literal, name);
    }

    // `for (const auto &[type, name] : pairs())`: the entries of the same size braced in this file.
    void structuredBindings(qsizetype source, const QString &name)
    {
        static const QRegularExpression loop(
            QStringLiteral(R"re(for\s*\(\s*(?:const\s+)?auto\s*&{0,2}\s*\[([^\]]*)\]\s*:)re"));
        for (auto it = loop.globalMatch(_sources[source].text); it.hasNext();) {
            QStringList bound = it.next().captured(1).split(u',');
            for (QString &b : bound)
                b = b.trimmed();
            if (const qsizetype index = bound.indexOf(name); index >= 0)
                bracedEntries(source, index, bound.size(), bound.size(), name);
        }
    }

    // A member of a struct this file declares or includes: its place in the braced entries of this file and
    // of the struct's own source (where its tables stand), and `.member = "x"` there.
    void structFields(qsizetype source, const QString &name)
    {
        static const QRegularExpression include(QStringLiteral(R"re(#include\s+"([^"]+)")re"));
        static const QRegularExpression declaration(
            QStringLiteral(R"re(\bstruct\s+(\w+)\s*(?:final\s*)?\{)re"));
        QList<qsizetype> declaring{source};
        for (auto it = include.globalMatch(_sources[source].text); it.hasNext();)
            if (const qsizetype header = indexOf(it.next().captured(1)); header >= 0)
                declaring << header;
        for (const qsizetype d : declaring) {
            const QString &text = _sources[d].text;
            for (auto it = declaration.globalMatch(text); it.hasNext();) {
                const auto match = it.next();
                const QStringList members = memberNames(braceBody(text, match.capturedEnd() - 1));
                const qsizetype index = members.indexOf(name);
                if (index < 0)
                    continue;
                const QString companion = QFileInfo(_sources[d].path).path() + u'/' +
                                          QFileInfo(_sources[d].path).completeBaseName() +
                                          QStringLiteral(".cpp");
                for (const qsizetype s : {source, d, indexOf(companion)}) {
                    if (s < 0)
                        continue;
                    bracedEntries(s, index, index + 1, members.size(), name);
                    bindings(s, name);
                }
            }
        }
    }

    void bracedEntries(qsizetype source, qsizetype index, qsizetype fewest, qsizetype most,
                       const QString &name)
    {
        const QString &text = _sources[source].text;
        for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', open + 1)) {
            const QStringList parts = topLevelParts(text, open + 1);
            if (parts.size() < fewest || parts.size() > most || parts.first().startsWith(u'.'))
                continue;
            if (const QString literal = literalOf(parts[index]); !literal.isNull())
                found(source, literal, name);
        }
    }

    qsizetype indexOf(const QString &relativePath) const
    {
        for (qsizetype s = 0; s < _sources.size(); ++s)
            if (_sources[s].path.endsWith(u'/' + relativePath))
                return s;
        return -1;
    }

    const QList<Source> &_sources;
    QList<std::pair<qsizetype, QString>> _pending;
    QSet<QString> _followed;
    QSet<QString> _reported;
    QList<Found> _found;
};

} // namespace

QList<Source> readSources(const QString &root)
{
    QList<Source> sources;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // The table itself and the look-up functions pass keys on without naming any.
        if (file.fileName().contains(QStringLiteral("/localization/")) ||
            file.fileName().endsWith(QStringLiteral("platform/translator.h")) ||
            !file.open(QIODevice::ReadOnly))
            continue;
        sources.push_back({file.fileName(), QString::fromUtf8(file.readAll())});
    }
    return sources;
}

QList<Found> literalsReachingVariableLookUps(const QList<Source> &sources)
{
    return Scan(sources).run();
}

} // namespace KeyFlowScan
