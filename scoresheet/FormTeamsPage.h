#pragma once

#include <functional>

class FormCanvas;
struct Scoresheet;

// The form's page of the teams, when either team came from a saved roster or a libero was
// exchanged: each team's roster (shirt numbers, names, captain C and liberos L, then the staff:
// C coach, AC assistant coaches, T therapist, M doctor; a team typed by hand leaves its box
// empty) and the libero control sheet, a line for each exchange (set, team, libero, in or out,
// the player replaced, the score), continued on pages of its own when it runs long. `nextPage`
// starts a new page with the form's header.
bool hasFormTeamsPage(const Scoresheet &sheet);
void paintFormTeamsPage(FormCanvas &canvas, const Scoresheet &sheet,
                        const std::function<void()> &nextPage);
