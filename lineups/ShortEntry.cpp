#include "lineups/ShortEntry.h"

#include "platform/services/TextCase.h"
#include "platform/widgets/TextField.h"

namespace {

constexpr qsizetype shortEntryLength = 2;

} // namespace

void upperCaseShortEntry(TextField &field, const TextCase &textCase)
{
    if (field.text().size() > shortEntryLength)
        return;
    field.setText(textCase.toUpper(field.text()));
}
