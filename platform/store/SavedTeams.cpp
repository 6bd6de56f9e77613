#include "platform/store/SavedTeams.h"

void SqliteSavedTeams::put(qint64 id, const QVariantMap &body)
{
    m_cache.put(id, body);
    m_pending.push_back({id, body});
}

void SqliteSavedTeams::remove(qint64 id)
{
    m_cache.remove(id);
    m_pending.push_back({id, std::nullopt});
}
