#pragma once

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <utility>

namespace Drapo::ApplicationLayer::Challenges
{

// Reports for analytics the items an operation's events bought or renewed for the selected
// challenge; the flag tells a reward from a purchase. The challenge analytics are not part of the
// client yet: until they are, the command completes at once and reports nothing.
class TrackBoughtChallengeClothesCommand final
    : public ::Framework::Core::Commands::Command<std::pair<std::shared_ptr<const Shared::Models::Events::DrapoEvents>, bool>>
{
public:
    using Inject = Platform::DI::Constructor<>;

protected:
    void ExecuteInternal(std::pair<std::shared_ptr<const Shared::Models::Events::DrapoEvents>, bool>) override {}
};

} // namespace Drapo::ApplicationLayer::Challenges
