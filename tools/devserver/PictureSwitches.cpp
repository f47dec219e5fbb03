/*
 * Keeps faults and request counts by picture name, with every method holding the one mutex
 * throughout. The two are independent: ClearFault leaves the counts alone, and only Reset clears
 * both.
 */
#include "PictureSwitches.h"

namespace DevServer
{

void PictureSwitches::SetFault(const std::string& name, PictureFault fault)
{
    std::lock_guard lock(_mutex);
    // A second fault for the same name replaces the first.
    _faults[name] = fault;
}

void PictureSwitches::ClearFault(const std::string& name)
{
    std::lock_guard lock(_mutex);
    _faults.erase(name);
}

std::optional<PictureFault> PictureSwitches::FaultOf(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    auto found = _faults.find(name);
    if (found == _faults.end())
        return std::nullopt;
    return found->second;
}

int PictureSwitches::RequestCount(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    auto found = _requests.find(name);
    return found == _requests.end() ? 0 : found->second;
}

int PictureSwitches::TotalRequests() const
{
    std::lock_guard lock(_mutex);
    return _total;
}

void PictureSwitches::CountRequest(const std::string& name)
{
    std::lock_guard lock(_mutex);
    ++_requests[name];
    // Raised under the same lock as the name's count, so the total stays equal to their sum.
    ++_total;
}

void PictureSwitches::Reset()
{
    std::lock_guard lock(_mutex);
    _faults.clear();
    _requests.clear();
    _total = 0;
}

} // namespace DevServer
