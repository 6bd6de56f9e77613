#pragma once

#include <QString>

class SceneDriver;

// The saved teams' page, reached as the scorer reaches it: the history, its preferences, their
// Saved teams button.
void openTeams(SceneDriver &driver);
// A new team named so, its editor open.
void addTeam(SceneDriver &driver, const QString &name);
// A player typed into the open editor's entry and added (or refused); the marks turned on first.
enum class Marks { none, captain, libero };
void addPlayer(SceneDriver &driver, const QString &number, const QString &name,
               Marks marks = Marks::none);
