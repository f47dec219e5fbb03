/*
 * Maps names to entries under a mutex, and wraps a plain method so that its return value completes
 * the call; an exception skips Complete and reaches the caller.
 */
#include "HubMethodTable.h"

namespace DevServer
{

void HubMethodTable::Add(const std::string& name, Method method)
{
    Put(
        name,
        [method = std::move(method)](const std::shared_ptr<HubCall>& call) {
            auto result = method(*call);
            call->Complete(std::move(result));
        },
        true);
}

void HubMethodTable::AddAsync(const std::string& name, AsyncMethod method)
{
    Put(name, std::move(method), false);
}

void HubMethodTable::Put(const std::string& name, AsyncMethod method, bool plain)
{
    auto entry = std::make_shared<const Entry>(Entry{std::move(method), plain});
    std::lock_guard lock(_mutex);
    // Replaces an earlier method of that name; a caller that already found the old entry still
    // owns it.
    _methods[name] = std::move(entry);
}

std::shared_ptr<const HubMethodTable::Entry> HubMethodTable::Find(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    auto it = _methods.find(name);
    return it == _methods.end() ? nullptr : it->second;
}

} // namespace DevServer
