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

void SqliteSavedTeams::rewriteEverything()
{
    m_pending.clear();
    for (const auto &[id, body] : m_cache.rows())
        m_pending.push_back({id, body});
}
