#pragma once

#include "scoresheet/WellFormedText.h"

#include <QVariantList>

struct Scoresheet;

// A scoresheet as the page lays it out, one block a row of its list: headings, lines of text and
// each set's point columns. Every block is a map with a "kind" ("heading", "line" or "points")
// and its "text"; a points block holds its "cells", one a rally, each with the score after it in
// the scorer's row ("a" or "b", the other empty) and the team that served it ("server", 1 or 2).
QVariantList sheetBlocks(const Scoresheet &sheet);
