#include "tests/support/RecordedEvents.h"

#include <algorithm>

int countEvents(const QJsonArray &events, const QJsonObject &fields, const QString &field,
                const QString &start)
{
    const auto holds = [&](const QJsonValue &event) {
        for (auto wanted = fields.begin(); wanted != fields.end(); ++wanted) {
            if (event[wanted.key()] != wanted.value())
                return false;
        }
        return field.isEmpty() || event[field].toString().startsWith(start);
    };
    return static_cast<int>(std::count_if(events.begin(), events.end(), holds));
}
