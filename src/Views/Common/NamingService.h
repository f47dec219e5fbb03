#pragma once

#include <string>

namespace Drapo::PresentationLayer::Views::Common
{

// The at-sign name label of a player ("@" and the name as given: a caller showing it in a label
// that reads tags escapes it first).
class NamingService
{
public:
    static std::string CreateNameLabel(const std::string& name) { return "@" + name; }
};

} // namespace Drapo::PresentationLayer::Views::Common
