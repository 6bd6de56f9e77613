#pragma once

#include <QStringList>

class Stage;

// The lines the scoresheet page shows, top to bottom; none while no page shows.
QStringList sheetPageLines(Stage &stage);
