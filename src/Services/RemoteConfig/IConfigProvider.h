#pragma once

#include <string>

namespace Drapo::ApplicationLayer::RemoveConfig
{

// Where a parse of the remote configuration reads its values from.
class IConfigProvider
{
public:
    virtual ~IConfigProvider() = default;

    // The JSON text stored for `key`; the empty text when there is none.
    virtual std::string GetConfigJson(const std::string& key) = 0;
};

} // namespace Drapo::ApplicationLayer::RemoveConfig
