#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/ImageLoadComponent.h"
#include "Views/Common/Tweeners/TweenSequence.h"

#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::Tutorial
{

// The looks of the player's result group on the results panel: from every completed list, the
// first challenge whose result is calculated and not yet viewed with every reward claimed gives
// its group's look pictures, one per picture component in order (the cache bypassed); once every
// picture has ended, loaded or not, the finishing sequence plays. A list without such a result
// leaves the pictures as they were; each new list starts the loads again.
class TutorialLooksLoader final : public Platform::Engine::Behaviour
{
public:
    std::vector<Platform::Engine::Ref<ChallengeScreen::Streaks::Dialogs::ImageLoadComponent>> imageLoadComponents;
    Common::Tweeners::TweenSequence finishLoadSequence;

    void Construct(std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> challengeCardsService)
    {
        _challengeCardsService = std::move(challengeCardsService);
    }
    using InjectMethod = Platform::DI::Method<&TutorialLooksLoader::Construct>;

    void Initialize();
    void LoadLooks(std::vector<std::string> urls);
    void Destroy();

protected:
    void OnDestroy() override { Destroy(); }

private:
    static Platform::Task<> LoadLooksTask(Platform::Engine::Ref<TutorialLooksLoader> self, std::vector<std::string> urls);

    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _challengeCardsService;
    std::unique_ptr<Platform::Rx::CompositeDisposable> _disposable;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial
