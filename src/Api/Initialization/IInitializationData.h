#pragma once

#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"

#include <memory>

namespace Drapo::ApplicationLayer::API
{

// The start-up reply currently in force: null until the first start-up request completes, then
// whichever reply was installed last (a tutorial run replaces the tutorial reply with the full one
// later). Replaced, never merged; a reader may keep the object it got, which never changes. Main
// thread only.
class IInitializationData
{
public:
    virtual ~IInitializationData() = default;

    virtual std::shared_ptr<const Shared::Models::Users::Responses::InitializationResponse> Data() const = 0;
};

} // namespace Drapo::ApplicationLayer::API
