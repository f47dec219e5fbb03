#pragma once

// The stand-in rewarded video's own close button in the whole-game flow tests, once the ad shows
// (the bank's close has the same name, so it is looked for on the ad's canvas); null before.

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Sdk/IronSource/IronSource.h"

namespace Support
{

inline Platform::Engine::Button* StandInAdCloseButton()
{
    namespace Sdk = Platform::Sdk::IronSource;
    auto* canvas = Platform::Engine::GameObject::Find(Sdk::IronSource::CanvasName);
    if (canvas == nullptr || !canvas->ActiveInHierarchy())
        return nullptr;
    for (auto* button : canvas->GetComponentsInChildren<Platform::Engine::Button>())
        if (button->GetGameObject().Name() == Sdk::IronSource::CloseButtonName && button->GetGameObject().ActiveInHierarchy())
            return button;
    return nullptr;
}

} // namespace Support
