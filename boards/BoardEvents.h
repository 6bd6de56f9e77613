#pragma once

#include <QJsonArray>
#include <QJsonObject>

// What happened between two snapshots of the match, as the boards' event messages: a point won or
// taken back, a set recorded, a timeout begun, the match won. Empty when nothing did.
QJsonArray boardEvents(const QJsonObject &before, const QJsonObject &after);

// The court's name as published: without the spaces around it, in Unicode's composed form, so
// that the same name typed on two keyboards is one court.
QString boardCourtName(const QString &typed);
// The court's own level of the topics, a different one for each name: a name of ASCII letters,
// digits, '-' and '_' (at most 40) as it is, any other as a slug of it, a dot and the first ten
// hexadecimal digits of its UTF-8's SHA-256. No level holds '/', '+', '#' or a space, so that no
// name can reach another court's topics or a wildcard. scripts/board computes the same.
QByteArray boardTopicLevel(const QString &court);
QByteArray boardTopic(const QString &court, const char *leaf);
