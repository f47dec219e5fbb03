#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Drapo::ApplicationLayer::API
{

// Asks the system's resolver whether `host` has an address, waiting at most `bound`. The
// calling thread blocks until the resolver answers or the bound passes (false); a lookup that
// outlives its bound finishes on its own thread and its answer is dropped. Never throws.
bool HostNameResolves(const std::string& host, std::chrono::milliseconds bound);

using HostNameLookup = std::function<bool(const std::string& host, std::chrono::milliseconds bound)>;

} // namespace Drapo::ApplicationLayer::API
