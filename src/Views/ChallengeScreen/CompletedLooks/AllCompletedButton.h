#pragma once

#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The home screen's see-all entry: a tap makes a light haptic touch and opens the full list of
// completed looks. Main thread only.
class AllCompletedButton final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                   std::shared_ptr<::Framework::Device::IVibrationService> vibration);
    using InjectMethod = Platform::DI::Method<&AllCompletedButton::Construct>;

protected:
    void Start() override;

private:
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibration;
};

} // namespace Drapo::Challenges::Cards
