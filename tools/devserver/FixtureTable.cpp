/*
 * Keeps fixtures in a two-level map, kind then name, with one mutex held through each call, so
 * that lookups can run while another thread adds.
 */
#include "FixtureTable.h"

namespace DevServer
{

void FixtureTable::Add(const std::string& kind, const std::string& name, Fixture fixture)
{
    std::lock_guard lock(_mutex);
    // Adding a name again replaces the earlier fixture of that kind.
    _fixtures[kind][name] = std::move(fixture);
}

std::optional<Fixture> FixtureTable::Find(const std::string& kind, const std::string& name) const
{
    std::lock_guard lock(_mutex);
    // Unlike operator[], find leaves no empty entry behind for an unknown kind.
    auto byKind = _fixtures.find(kind);
    if (byKind == _fixtures.end())
        return std::nullopt;
    auto it = byKind->second.find(name);
    if (it == byKind->second.end())
        return std::nullopt;
    return it->second;
}

std::vector<std::string> FixtureTable::Names(const std::string& kind) const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    auto byKind = _fixtures.find(kind);
    if (byKind != _fixtures.end())
        for (const auto& [name, fixture] : byKind->second)
            names.push_back(name);
    return names;
}

} // namespace DevServer
