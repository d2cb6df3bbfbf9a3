/*
 * Turns readable fixtures into map file bytes. A "P:" line is unescaped and protected with the
 * cipher key; any other line is written as UTF-8. Each line then ends in LF. load() reads fixture
 * text from the test data folder.
 */
#include "mapfixture.h"

#include "document/protectedline.h"

#include <QFile>
#include <QStringList>

namespace mapfixture
{

namespace
{
// A backslash takes the next character: t gives TAB, r gives CR, and any other character stands as
// itself, so "\\" gives one backslash. A lone trailing backslash is kept, so "a\tb" becomes a,
// TAB, b.
QString unescape(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar code = text[++i];
            out += code == u't' ? QChar(u'\t') : code == u'r' ? QChar(u'\r') : code;
        } else {
            out += text[i];
        }
    }
    return out;
}
} // namespace

QByteArray expand(const QString &readable)
{
    const QByteArray key = globalCode::cipherKey();
    QByteArray out;
    // For example, "a\nb\n" splits into "a", "b" and "".
    QStringList lines = readable.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the fixture's own last line end
    for (const QString &line : lines) {
        if (line.startsWith(u"P:"))
            out += vantor::protectText(unescape(QStringView(line).mid(2)), key);
        else
            out += line.toUtf8();
        // Every line, the last included, gets an LF.
        out += '\n';
    }
    return out;
}

QString load(const QString &name)
{
    QFile file(QStringLiteral(VANTOR_TEST_DATA "/") + name);
    // A missing or unreadable file gives an empty result, just as an empty file would.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace mapfixture
