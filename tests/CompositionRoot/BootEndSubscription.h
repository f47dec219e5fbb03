#pragma once

// The whole-game flow tests' players watch the root container's boot end from their first frame
// with a root container: `Once` subscribes the handler then, for as long as the player lives.

#include <functional>
#include <memory>

#include "Api/Boot/IBootstrap.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Behaviour.h"
#include "Services/Boot/Bootstrap.h"

namespace Support
{

class BootEndSubscription
{
public:
    void Once(Platform::Engine::Behaviour& owner, Platform::DI::DiContainer& container,
              std::function<void(const Platform::Unit&)> onEnded)
    {
        if (_subscribed)
            return;
        _subscribed = true;
        auto bootstrap = std::dynamic_pointer_cast<Drapo::ApplicationLayer::Boot::Bootstrap>(
            container.Resolve<Drapo::Api::Boot::IBootstrap>());
        bootstrap->Ended().Subscribe(std::move(onEnded)).AddTo(owner);
    }

private:
    bool _subscribed = false;
};

} // namespace Support
