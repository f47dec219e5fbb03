/*
 * Keeps, for each sheet name, a fault to act out, a request count and a queue of withheld answers,
 * all under one mutex. Hold queues an answer without looking at the faults, so its caller decides
 * when to hold. The answer leaves the queue through Release, which calls it, or through DropHeld,
 * which destroys it uncalled.
 */
#include "SheetSwitches.h"

#include <utility>

namespace DevServer
{

void SheetSwitches::SetFault(const std::string& name, SheetFaultKind fault)
{
    std::lock_guard lock(_mutex);
    _faults[name] = fault;
}

void SheetSwitches::ClearFault(const std::string& name)
{
    std::lock_guard lock(_mutex);
    _faults.erase(name);
}

std::optional<SheetFaultKind> SheetSwitches::FaultOf(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    auto found = _faults.find(name);
    if (found == _faults.end())
        return std::nullopt;
    return found->second;
}

int SheetSwitches::RequestCount(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    // Uses find rather than operator[], which would add an entry; a name without requests counts
    // as 0.
    auto found = _requests.find(name);
    return found == _requests.end() ? 0 : found->second;
}

void SheetSwitches::CountRequest(const std::string& name)
{
    std::lock_guard lock(_mutex);
    ++_requests[name];
}

void SheetSwitches::Hold(const std::string& name, std::function<void()> answer)
{
    std::lock_guard lock(_mutex);
    _held[name].push_back(std::move(answer));
}

int SheetSwitches::HeldCount(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    auto found = _held.find(name);
    return found == _held.end() ? 0 : static_cast<int>(found->second.size());
}

void SheetSwitches::Release(const std::string& name)
{
    std::vector<std::function<void()>> answers;
    {
        std::lock_guard lock(_mutex);
        // Cleared under the same lock that empties the queue, so an answer run below no longer
        // finds Held unless it was set again.
        _faults.erase(name);
        if (auto found = _held.find(name); found != _held.end())
        {
            answers = std::move(found->second);
            _held.erase(found);
        }
    }
    // Outside the lock: an answer reads the switches again.
    for (auto& answer : answers)
        answer();
}

void SheetSwitches::DropHeld()
{
    // Destroyed after the lock is released, since destroying a callback also destroys what it
    // captured, and that code may call back into this object.
    std::map<std::string, std::vector<std::function<void()>>> held;
    {
        std::lock_guard lock(_mutex);
        held.swap(_held);
    }
}

} // namespace DevServer
