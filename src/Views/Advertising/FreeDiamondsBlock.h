#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Views/Advertising/ActiveStateNotifier.h"
#include "Views/Advertising/RewardedVideoWithDelayView.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Advertising
{

// The bank's free-diamonds area: its caption `text` shows while at least one entry of `buttons`
// is itself active, and the pacing button's object follows the button's `IsActive`.
class FreeDiamondsBlock : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> text;
    std::vector<Platform::Engine::Ref<ActiveStateNotifier>> buttons;
    Platform::Engine::Ref<RewardedVideoWithDelayView> rewardedVideoView;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateCaption();

    Platform::Rx::CompositeDisposable _notifiers;
    Platform::Rx::Disposable _isActive;
};

} // namespace Drapo::PresentationLayer::Views::Advertising
