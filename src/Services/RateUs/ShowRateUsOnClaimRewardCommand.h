#pragma once

#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::RateUs
{

// Counts a claimed challenge reward for the rate-us prompt while its placement is active. The
// rate-us placements are not part of the client yet: until they are, the command completes at
// once and counts nothing.
class ShowRateUsOnClaimRewardCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<>;

protected:
    void ExecuteInternal() override {}
};

} // namespace Drapo::ApplicationLayer::RateUs
