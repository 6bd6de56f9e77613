#pragma once

#include "match/Rules.h"

class Preferences;
class Settings;

// The rules the scorer chose for the next match, kept among the preferences. Indoor is the name
// page's match: its sets and points are the match keys' as the page's choices wrote them; any
// other preset writes its own into those keys when it is chosen and when the page opens, so that
// the screens that read them play its sets to its points.

RulesPreset chosenPreset(const Preferences &preferences);
Rules customRules(const Preferences &preferences);
// The rules a match opened now is played by.
Rules chosenRules(const Preferences &preferences, const Settings &match);

void choosePreset(Preferences &preferences, RulesPreset preset);
// Custom chosen: the scorer's own rules, or, before any were kept, the rules chosen until now
// as their start.
void chooseCustom(Preferences &preferences, const Settings &match);
// The name page's own sets or points picked: the Indoor match, played to a target the page
// offers even when another preset's points were in the keys.
void chooseIndoorPick(Preferences &preferences, Settings &match);
// One field of the custom rules set, and Custom chosen; the bound it breaks otherwise (a match is
// played over the name page's counts of sets).
RulesEdit setCustomField(Preferences &preferences, const QString &field, const QString &value);
// The chosen preset's sets and points in the match keys (for Indoor, whose are the page's, only a
// target the page does not offer is put back), for the match about to be set up: never while one
// is in play.
void applyChosenRules(const Preferences &preferences, Settings &match);
