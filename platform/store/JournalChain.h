#pragma once

#include "platform/store/JournalEntry.h"

#include <QByteArray>

#include <vector>

// A match's journal as a hash chain: each event's hash is the SHA-256 (lower-case hex) of the hash
// of the event before it (nothing for the first) followed by the event's own canonical content,
// so that changing, removing or reordering any event breaks every hash after it.
namespace JournalChain {

// The event as compact JSON, its keys sorted: what a reader of an exported chain can rebuild
// from the event's match, number, kind and body alone.
QByteArray canonicalContent(qint64 match, int seq, const QString &kind, const QVariantMap &body);
QByteArray hashAfter(const QByteArray &previous, const JournalEntry &entry);

// Gives each event that has no hash its hash, chained from the event before it, marked as
// chained later; the events must be one match's, in order. Whether any was given one.
bool chainUnchained(std::vector<JournalEntry> &events);

} // namespace JournalChain
