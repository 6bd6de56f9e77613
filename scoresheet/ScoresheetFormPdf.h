#pragma once

#include "state/Team.h"

#include <QPageLayout>
#include <QStringList>

#include <array>

class QPainter;
class QPdfWriter;
struct Scoresheet;
struct SheetSet;

// The scoresheet in the international form's layout, as the first pages of the PDF: A4 landscape,
// black on white. A header, three sets a page (each team's line-up in service order I–VI with its
// substitutes and the score at each change, the service rounds, the points struck through as
// scored with T at each timeout), then a page with the sanctions, the results, the approval box
// and the remarks. Paints from the writer's current page on; what follows starts a new page.
void paintScoresheetForm(QPdfWriter &writer, QPainter &painter, const Scoresheet &sheet);

// The form's page: A4 landscape with its margins.
QPageLayout scoresheetFormLayout();

// A team's service rounds in a set, position I to VI of its service order: the team's score when
// each server lost the serve. The team serving first serves from I; the receiving team's I is
// crossed out ("X") and its first server is II. A recorded set's last round ends with the final
// score in brackets.
std::array<QStringList, 6> serviceRounds(const SheetSet &set, Team team);
