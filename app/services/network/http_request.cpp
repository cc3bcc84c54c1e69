/*
 * Turns the plain request values into what goes on the wire or into the log: URLs, encoded queries
 * and path segments, and JSON summaries of a form.
 */
#include "services/network/http_request.h"

#include <stdexcept>

namespace
{

QByteArray encodeQuery(const QueryItems &query)
{
    QByteArray out;
    for (const auto &[key, value] : query) {
        if (!out.isEmpty())
            out += '&';
        // Encoding both sides keeps a value from splitting the query: "q" with "a&b" becomes
        // "q=a%26b".
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

} // namespace

Json MultipartForm::fieldsForLog() const
{
    Json map = Json::object();
    // A repeated field name keeps only its last value, in the log alone.
    for (const auto &[name, value] : fields)
        map[name.toStdString()] = value.toStdString();
    return map;
}

Json MultipartForm::filesForLog() const
{
    Json map = Json::object();
    for (const FilePart &file : files) {
        // One file stays a plain string, a second turns it into a list, and further ones are
        // appended: "a.jpg", then ["a.jpg","b.jpg"].
        const std::string key = file.field.toStdString();
        const Json name = file.file.fileName.toStdString();
        if (!map.contains(key))
            map[key] = name;
        else if (map[key].is_array())
            map[key].push_back(name);
        else
            map[key] = Json::array({map[key], name});
    }
    return map;
}

bool HttpRequest::isAbsolute() const
{
    return path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QUrl HttpRequest::url(const QString &baseUrl) const
{
    QString text = path;
    if (!isAbsolute()) {
        QString base = baseUrl;
        while (base.endsWith(u'/'))
            base.chop(1);
        text = path.isEmpty() ? base : base + (path.startsWith(u'/') ? path : u'/' + path);
    }
    // A path that already has a query is extended: "/a?x=1" with page 2 gives "/a?x=1&page=2".
    if (!query.isEmpty())
        text += (text.contains(u'?') ? u'&' : u'?') + QString::fromLatin1(encodeQuery(query));
    return QUrl(text, QUrl::TolerantMode);
}

QByteArray HttpResponse::header(const QByteArray &name) const
{
    // The first match wins; an absent header and an empty one look alike.
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QString pathSegment(const QString &identifier)
{
    // Percent-encoding leaves dots as they are, so these names must be refused beforehand.
    if (identifier.isEmpty() || identifier == QLatin1String(".") || identifier == QLatin1String(".."))
        throw std::invalid_argument("path identifier \"" + identifier.toStdString() + "\" names no record");
    return QString::fromLatin1(QUrl::toPercentEncoding(identifier));
}
