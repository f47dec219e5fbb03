#pragma once

#include <string>

namespace Framework::Configs::Location
{

// Where a configuration file lives: turns a file name and an extension into an address that the
// web request reads (a file path, a "file://" address or a server address).
class ILocation
{
public:
    virtual ~ILocation() = default;

    virtual std::string GetUri(const std::string& file, const std::string& extension) = 0;
};

} // namespace Framework::Configs::Location
