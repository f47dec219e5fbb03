#pragma once

// The item catalogue the local server serves now: the generated one (CatalogueFixtures.h) until
// a test changes one of its dated sets, as an edit of the real catalogue would. A change makes a
// new catalogue (the set without some items, or with some renamed, its checksum computed again
// and the set dated at the change); whoever read the catalogue before keeps the one it read.
// Thread-safe: tests change it, the server's handlers read it.

#include <memory>
#include <mutex>

#include "CatalogueFixtures.h"
#include "Platform/Core/DateTimeOffset.h"

namespace DevServer
{

// The sets the client keeps with a save date.
enum class CatalogueSet
{
    Clothes,
    Collections,
    Colors,
    Styles,
    Makeups,
    HairGroups,
    Stickers,
};

// A test's change of one set: the `Removed` items of the lowest ids leave it, and the `Changed`
// items of the next ids get another name (" (modifié)" appended).
struct CatalogueSetChange
{
    CatalogueSet Set = CatalogueSet::Clothes;
    int Removed = 0;
    int Changed = 0;
};

class CatalogueState
{
public:
    explicit CatalogueState(CatalogueFixtures catalogue);

    std::shared_ptr<const CatalogueFixtures> Current() const;
    // Changes the set and dates it `changedAt`.
    void Change(const CatalogueSetChange& change, Platform::DateTimeOffset changedAt);

private:
    mutable std::mutex _mutex;
    std::shared_ptr<const CatalogueFixtures> _current;
};

} // namespace DevServer
