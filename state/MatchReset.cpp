#include "state/MatchReset.h"

#include "platform/store/Settings.h"
#include "state/MatchKeys.h"

void matchReset(Settings &settings)
{
    settings.deleteAll();
    settings.setInt(MatchKey::Set, 3);
    settings.setInt(MatchKey::noOfPoints, 25);
    settings.setInt(MatchKey::CurrentSet, 1);
}
