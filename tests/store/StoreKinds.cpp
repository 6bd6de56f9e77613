#include "tests/store/StoreKinds.h"

#include "platform/store/MemorySettings.h"
#include "tests/store/TempStoreFile.h"

namespace {

class MemoryHarness : public StoreHarness
{
public:
    Settings &store() override { return m_store; }
    bool reopen() override { return false; }
    QStringList logLines() const override { return {}; }

private:
    MemorySettings m_store;
};

class SqliteHarness : public StoreHarness
{
public:
    SqliteHarness() : m_store(m_file.open()) {}
    Settings &store() override { return *m_store; }
    bool reopen() override
    {
        m_store.reset();
        m_store = m_file.open();
        return true;
    }
    QStringList logLines() const override { return m_file.log.lines; }

private:
    TempStoreFile m_file;
    std::unique_ptr<SqliteSettings> m_store;
};

} // namespace

std::vector<StoreKind> storeKinds()
{
    return {
        {"Memory", [] { return std::make_unique<MemoryHarness>(); }},
        {"Sqlite", [] { return std::make_unique<SqliteHarness>(); }},
    };
}
