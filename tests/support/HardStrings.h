#pragma once

#include <QStringList>

// The hard text inputs every text field and the store are tested with (tests/support/
// hard-strings.jsonl: one JSON object a line after a leading comment line), in file order.
QStringList hardStrings();
