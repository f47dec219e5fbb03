#pragma once

#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Tutorial
{

// The end of the tutorial's result collection: completes the rewards step once, on the device
// only.
class OnTutorialRewardCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ITutorialService>>;

    explicit OnTutorialRewardCommand(std::shared_ptr<ITutorialService> tutorialService);

protected:
    void ExecuteInternal() override;

private:
    std::shared_ptr<ITutorialService> _tutorialService;
};

} // namespace Drapo::ApplicationLayer::Tutorial
