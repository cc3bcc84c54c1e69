// The redaction step of the developer log: one pass over the line that reads any JSON in it key by key.
// A secret key's value is replaced whatever its kind (text, number, literal, object or array, also cut
// short as in a parse-error message); a guest's mobile number or name is masked.

#include "platform/dev_log.h"
#include "platform/key_words.h"
#include "platform/personal_data_mask.h"

#include <QRegularExpression>
#include <QVarLengthArray>

using namespace Qt::StringLiterals;

namespace DevLog
{
namespace
{

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

class JsonRedactor
{
public:
    explicit JsonRedactor(const QString &text) : _in(text) { _out.reserve(text.size()); }

    QString run()
    {
        while (_at < _in.size()) {
            const QChar c = _in.at(_at);
            if (c == u'"') {
                readText();
            } else {
                if (c == u'{' || c == u'[')
                    _personStack.append(!_personStack.isEmpty() && _personStack.last());
                else if ((c == u'}' || c == u']') && !_personStack.isEmpty())
                    _personStack.removeLast();
                _out += c;
                ++_at;
            }
        }
        return _out;
    }

private:
    // Just past the text that starts at `from` (a '"'), or the end of the line when it is cut short.
    qsizetype endOfText(qsizetype from) const
    {
        for (qsizetype i = from + 1; i < _in.size(); ++i) {
            if (_in.at(i) == u'\\')
                ++i;
            else if (_in.at(i) == u'"')
                return i + 1;
        }
        return _in.size();
    }

    qsizetype skipBlanks(qsizetype from) const
    {
        while (from < _in.size() && isBlank(_in.at(from)))
            ++from;
        return from;
    }

    // Just past the value that starts at `from`: a text, a whole object or array, or a bare word.
    qsizetype endOfValue(qsizetype from) const
    {
        const QChar first = _in.at(from);
        if (first == u'"')
            return endOfText(from);
        if (first == u'{' || first == u'[') {
            int depth = 0;
            for (qsizetype i = from; i < _in.size(); ++i) {
                const QChar c = _in.at(i);
                if (c == u'"')
                    i = endOfText(i) - 1;
                else if (c == u'{' || c == u'[')
                    ++depth;
                else if ((c == u'}' || c == u']') && --depth == 0)
                    return i + 1;
            }
            return _in.size();
        }
        qsizetype i = from;
        while (i < _in.size() && !isBlank(_in.at(i)) && _in.at(i) != u',' && _in.at(i) != u'}' &&
               _in.at(i) != u']')
            ++i;
        return i;
    }

    // A text: a key when a ':' follows it, which decides what happens to its value.
    void readText()
    {
        const qsizetype end = endOfText(_at);
        const qsizetype colon = skipBlanks(end);
        if (colon >= _in.size() || _in.at(colon) != u':') {
            _out += QStringView(_in).mid(_at, end - _at);
            _at = end;
            return;
        }
        const QStringView key = QStringView(_in).mid(_at + 1, std::max<qsizetype>(0, end - _at - 2));
        const qsizetype value = skipBlanks(colon + 1);
        _out += QStringView(_in).mid(_at, value - _at);
        _at = value;
        if (_at < _in.size())
            readValueOf(key);
    }

    void readValueOf(QStringView key)
    {
        const QChar first = _in.at(_at);
        if (isSecretKey(key)) {
            _out += QStringLiteral("\"***\"");
            _at = endOfValue(_at);
            return;
        }
        if (first == u'{' || first == u'[') {
            _personStack.append(PersonalDataMask::isPersonKey(key));
            _out += first;
            ++_at;
            return;
        }
        const bool insidePerson = !_personStack.isEmpty() && _personStack.last();
        const bool mobile = PersonalDataMask::isMobileKey(key);
        const bool name = PersonalDataMask::isNameKey(key) || (insidePerson && key == u"name");
        const qsizetype end = endOfValue(_at);
        const QStringView raw = QStringView(_in).mid(_at, end - _at);
        _at = end;
        if ((!mobile && !name) || raw == u"null") {
            _out += raw;
            return;
        }
        const bool quoted = raw.startsWith(u'"') && raw.size() >= 2 && raw.endsWith(u'"');
        const QString plain = (quoted ? raw.mid(1, raw.size() - 2) : raw).toString();
        _out += u'"' + (mobile ? PersonalDataMask::mobile(plain) : PersonalDataMask::name(plain)) + u'"';
    }

    const QString &_in;
    QString _out;
    qsizetype _at = 0;
    // For each open object or array: whether a "name" inside it is a person's name.
    QVarLengthArray<bool, 16> _personStack;
};

// A query parameter's value in an address: secrets dropped, mobile numbers and names masked.
QString redactQuery(QString text)
{
    // Both patterns need a '=': most lines (a JSON answer) have none, and the patterns need not read them.
    if (!text.contains(u'='))
        return text;
    static const QRegularExpression secret(
        QStringLiteral(R"re(([?&](?:token|password|otp|otpToken)=)[^&\s"]+)re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression personal(QStringLiteral(R"re([?&]([A-Za-z_]+)=([^&\s"#]+))re"));
    text.replace(secret, QStringLiteral("\\1***"));
    QString out;
    qsizetype last = 0;
    auto it = personal.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString key = m.captured(1);
        const bool mobile = PersonalDataMask::isMobileKey(key);
        if (!mobile && !PersonalDataMask::isNameKey(key))
            continue;
        const QString value = m.captured(2);
        out += QStringView(text).mid(last, m.capturedStart(2) - last);
        out += mobile ? PersonalDataMask::mobile(value) : PersonalDataMask::name(value);
        last = m.capturedEnd(2);
    }
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

bool isSecretKey(QStringView key)
{
    return keyIsOneOf(key, {"password"_L1, "newpassword"_L1, "confirmpassword"_L1, "oldpassword"_L1,
                            "token"_L1, "accesstoken"_L1, "refreshtoken"_L1, "otptoken"_L1, "iv"_L1,
                            "enteredotp"_L1, "otp"_L1, "authorization"_L1, "resettoken"_L1, "credentials"_L1,
                            "_credentialskey"_L1, "_accesstokenkey"_L1});
}

QString redact(const QString &text)
{
    static const QRegularExpression bearer(QStringLiteral(R"re((Bearer)\s+[A-Za-z0-9\-._~+/=]+)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString out = JsonRedactor(text).run();
    if (out.contains("bearer"_L1, Qt::CaseInsensitive))
        out.replace(bearer, QStringLiteral("\\1 ***"));
    return redactQuery(std::move(out));
}

} // namespace DevLog
