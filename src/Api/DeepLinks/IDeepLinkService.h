#pragma once

#include "Platform/Rx/ReactiveProperty.h"

#include <optional>
#include <string>

namespace Drapo::Api::DeepLinks
{

// The links that open the application. `OnLinkOpen` holds the "challengeId" of the last link
// received (none while no link named one); it changes only when a link brings another value, so a
// watcher sees each distinct value once. Main thread only.
class IDeepLinkService
{
public:
    virtual ~IDeepLinkService() = default;

    virtual const Platform::Rx::ReactiveProperty<std::optional<std::string>>& OnLinkOpen() const = 0;
};

} // namespace Drapo::Api::DeepLinks
