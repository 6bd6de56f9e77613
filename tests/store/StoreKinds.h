#pragma once

#include "platform/store/Settings.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// One store under test, with whatever keeps its data between openings.
class StoreHarness
{
public:
    virtual ~StoreHarness() = default;
    virtual Settings &store() = 0;
    // Closes the store, which commits, and opens its file again; false for a store without one.
    virtual bool reopen() = 0;
    virtual QStringList logLines() const = 0;
};

struct StoreKind
{
    std::string name;
    std::function<std::unique_ptr<StoreHarness>()> make;
};

inline void PrintTo(const StoreKind &kind, std::ostream *out)
{
    *out << kind.name;
}

// Every Settings implementation, for suites that must hold for all of them.
std::vector<StoreKind> storeKinds();
