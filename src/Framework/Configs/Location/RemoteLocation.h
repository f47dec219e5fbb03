#pragma once

#include "Framework/Configs/Location/ILocation.h"

namespace Framework::Configs::Location
{

// A server address: the file argument is the whole address, and the extension is not used.
class RemoteLocation final : public ILocation
{
public:
    std::string GetUri(const std::string& file, const std::string&) override { return file; }
};

} // namespace Framework::Configs::Location
