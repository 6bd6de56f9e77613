#include "live/RequestHead.h"

#include <QByteArray>
#include <QList>

namespace {

// The characters of a method or a header's name (RFC 9110 "token").
bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char character : text) {
        const bool letterOrDigit = (character >= 'a' && character <= 'z') ||
                                   (character >= 'A' && character <= 'Z') ||
                                   (character >= '0' && character <= '9');
        if (!letterOrDigit && !QByteArrayView("!#$%&'*+-.^_`|~").contains(character))
            return false;
    }
    return true;
}

// Where the head ends (after its empty line), -1 while it has not; a lone LF ends a line too, as
// Qt's parser takes it.
qsizetype headEnd(QByteArrayView bytes)
{
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        const QByteArrayView rest = bytes.sliced(at + 1);
        if (rest.startsWith("\n"))
            return at + 2;
        if (rest.startsWith("\r\n"))
            return at + 3;
    }
    return -1;
}

bool hasToken(QByteArrayView list, QByteArrayView token)
{
    for (const QByteArray &item : list.toByteArray().split(','))
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

RequestHead readRequestHead(QByteArrayView bytes)
{
    RequestHead head;
    const qsizetype end = headEnd(bytes);
    if (end < 0)
        return head;
    head.form = RequestHead::Form::Malformed;
    QList<QByteArray> lines = bytes.first(end).toByteArray().split('\n');
    lines.removeLast(); // what follows the empty line's LF
    lines.removeLast(); // the empty line
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);

    const QList<QByteArray> request = lines.takeFirst().split(' ');
    if (request.size() != 3 || !isToken(request[0]) || request[1].isEmpty())
        return head;
    const QByteArray &version = request[2];
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return head;
    head.closeAfterAnswer = version == "HTTP/1.0";

    qsizetype bodySize = 0;
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || !isToken(QByteArrayView(line).first(colon)))
            return head;
        const QByteArrayView name = QByteArrayView(line).first(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("Connection", Qt::CaseInsensitive) == 0 && hasToken(value, "close"))
            head.closeAfterAnswer = true;
        // A body of chunks has no length to skip: the connection ends with the answer.
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            head.closeAfterAnswer = true;
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool number = false;
            bodySize = value.toLongLong(&number);
            if (!number || bodySize < 0)
                return head;
        }
    }
    head.form = RequestHead::Form::WellFormed;
    head.size = end + bodySize;
    return head;
}
