#include "platform/dev_log.h"

#include <QRegularExpression>
#include <QSet>
#include <cstdio>

namespace DevLog
{
namespace
{

Sink &sink()
{
    static Sink s;
    return s;
}

// Keys whose values are secrets wherever they appear in a JSON body (compared case-insensitively).
const QSet<QString> &secretKeys()
{
    static const QSet<QString> keys{"password",       "newpassword", "confirmpassword",
                                    "oldpassword",    "token",       "accesstoken",
                                    "refreshtoken",   "otptoken",    "iv",
                                    "enteredotp",     "otp",         "authorization",
                                    "resettoken",     "credentials", "_credentialskey",
                                    "_accesstokenkey"};
    return keys;
}

} // namespace

QString redact(const QString &text)
{
    // "key": "value" or "key": value (number, literal) pairs whose key is a secret, in any nesting depth.
    static const QRegularExpression pair(
        QStringLiteral(R"re(("([A-Za-z_]+)"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,{}\[\]\s"][^,}\]\s]*))re"));
    static const QRegularExpression bearer(QStringLiteral(R"re((Bearer)\s+[A-Za-z0-9\-._~+/=]+)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression query(
        QStringLiteral(R"re(([?&](?:token|password|otp|otpToken)=)[^&\s"]+)re"),
        QRegularExpression::CaseInsensitiveOption);

    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    auto it = pair.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!secretKeys().contains(m.captured(2).toLower()))
            continue;
        out += QStringView(text).mid(last, m.capturedStart(3) - last);
        out += QStringLiteral("\"***\"");
        last = m.capturedEnd(3);
    }
    out += QStringView(text).mid(last);
    out.replace(bearer, QStringLiteral("\\1 ***"));
    out.replace(query, QStringLiteral("\\1***"));
    return out;
}

void write(const QString &line)
{
    const QString safe = redact(line);
    if (sink()) {
        sink()(safe);
        return;
    }
    std::fprintf(stderr, "%s\n", safe.toUtf8().constData());
    std::fflush(stderr);
}

void setSink(Sink s)
{
    sink() = std::move(s);
}

} // namespace DevLog
