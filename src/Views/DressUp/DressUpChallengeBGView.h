#pragma once

#include "Api/User/ISelectedChallengeService.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Views
{

// The selected challenge's background behind the model: when it starts it loads the challenge's
// dress-up background (its version as the cache version, its completion date as the time after
// which the cached picture may go) into `backGround`; nothing without a selected challenge.
class DressUpChallengeBGView final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> backGround;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge)
    {
        _selectedChallenge = std::move(selectedChallenge);
    }
    using InjectMethod = Platform::DI::Method<&DressUpChallengeBGView::Construct>;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views
