#pragma once

#include "Platform/Core/Disposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

// A small pop-up that explains a reward: it slides up from the bottom and any of its close
// buttons slides it away and switches it off.
class RewardHint : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* LogTag = "RewardHint";

    std::vector<Platform::Engine::Ref<Platform::Engine::Button>> close;

    void Show();
    // Starts the hide and returns at once.
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unwire();
    static Platform::Task<> PlayHide(Platform::Engine::Ref<RewardHint> self);

    std::vector<Platform::Disposable> _closeListeners;
    std::unique_ptr<Common::Dialogs::Animation::BottomAppearAnimationComponent> _animation;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
