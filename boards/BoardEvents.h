#pragma once

#include <QJsonArray>
#include <QJsonObject>

// What happened between two snapshots of the match, as the boards' event messages: a point won or
// taken back, a set recorded, a timeout begun, the match won. Empty when nothing did.
QJsonArray boardEvents(const QJsonObject &before, const QJsonObject &after);

// The topic of a court's messages; the court's name is kept to letters, digits, '-' and '_', so
// that no name can reach another court's topics or a wildcard.
QByteArray boardTopic(const QString &court, const char *leaf);
