#include "platform/store/JournalChain.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace JournalChain {

QByteArray canonicalContent(qint64 match, int seq, const QString &kind, const QVariantMap &body)
{
    const QJsonObject content{{"match", match},
                              {"seq", seq},
                              {"kind", kind},
                              {"body", QJsonObject::fromVariantMap(body)}};
    return QJsonDocument(content).toJson(QJsonDocument::Compact);
}

QByteArray hashAfter(const QByteArray &previous, const JournalEntry &entry)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(previous);
    hash.addData(canonicalContent(entry.match, entry.seq, entry.kind, entry.body));
    return hash.result().toHex();
}

bool chainUnchained(std::vector<JournalEntry> &events)
{
    bool changed = false;
    QByteArray previous;
    for (JournalEntry &entry : events) {
        if (entry.hash.isEmpty()) {
            entry.hash = hashAfter(previous, entry);
            entry.chainedLater = true;
            changed = true;
        }
        previous = entry.hash;
    }
    return changed;
}

} // namespace JournalChain
