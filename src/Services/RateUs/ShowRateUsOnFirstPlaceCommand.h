#pragma once

#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::RateUs
{

// Asks for a rating after a first place (the place given 0-based) while its placement is active.
// The rate-us placements are not part of the client yet: until they are, the command completes at
// once and asks nothing, whatever the place.
class ShowRateUsOnFirstPlaceCommand final : public ::Framework::Core::Commands::Command<int>
{
public:
    using Inject = Platform::DI::Constructor<>;

protected:
    void ExecuteInternal(int) override {}
};

} // namespace Drapo::ApplicationLayer::RateUs
