/*
 * Turns a list of completed challenges into a run of picture loads followed by an animation.
 * Initialize subscribes to the challenge service, and its callback builds the look URLs; LoadLooks
 * hands them to a coroutine that starts the loads together and waits for them. The subscription
 * lives in _disposable until Destroy drops it. The coroutine reaches the object through a Ref,
 * because a load can outlast it.
 */
#include "Views/Tutorial/TutorialLooksLoader.h"

#include "Api/ChallengeScreen/CompletedChallengeLooksExtension.h"
#include "Platform/Tasks/WhenAll.h"
#include "Services/Cache/UrlPathUtils.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Tutorial
{

void TutorialLooksLoader::Initialize()
{
    // Drops an earlier subscription first, so that a repeated Initialize does not leave two
    // callbacks loading for the same list.
    Destroy();
    _disposable = std::make_unique<Platform::Rx::CompositeDisposable>();
    if (!_challengeCardsService)
        return;
    using CompletedList = ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::CompletedList;
    _disposable->Add(_challengeCardsService->CompletedChallenges().Subscribe(
        [this](const std::shared_ptr<const CompletedList>& list)
        {
            if (!list)
                return;
            for (const auto& challenge : *list)
            {
                if (!challenge || !challenge->Result())
                    continue;
                const auto& result = *challenge->Result();
                if (!result.ResultsCalculated ||
                    ApplicationLayer::ChallengeScreen::ChallengeCardsService::CompletedChallengeLooksExtension::
                        ViewedAndAllRewardsClaimed(*challenge))
                    continue;
                std::vector<std::string> urls;
                // A result without a group passes an empty list on, so no picture load starts.
                if (!result.RelatedUserChallengeResults.IsNull())
                    for (const auto& related : *result.RelatedUserChallengeResults)
                        urls.push_back(ApplicationLayer::API::UrlPathUtils::LookUrl(related.LookUid));
                LoadLooks(std::move(urls));
                // Later matches in the same list are not looked at.
                return;
            }
        }));
}

void TutorialLooksLoader::LoadLooks(std::vector<std::string> urls)
{
    LoadLooksTask(Platform::Engine::Ref<TutorialLooksLoader>(this), std::move(urls)).Forget();
}

void TutorialLooksLoader::Destroy()
{
    if (_disposable)
        _disposable->Dispose();
    _disposable.reset();
}

Platform::Task<> TutorialLooksLoader::LoadLooksTask(Platform::Engine::Ref<TutorialLooksLoader> self, std::vector<std::string> urls)
{
    self->finishLoadSequence.Revert();
    std::vector<Platform::Task<>> loads;
    // The shorter list sets the count: five URLs and three components load three pictures. An
    // empty component slot skips its own URL, so the later ones keep their places.
    for (std::size_t i = 0; i < urls.size() && i < self->imageLoadComponents.size(); ++i)
        if (auto* component = self->imageLoadComponents[i].Get())
            loads.push_back(component->LoadTask(urls[i], 0, true));
    co_await Platform::WhenAll(std::move(loads));
    // The object may have been destroyed during the loads.
    if (!self)
        co_return;
    co_await self->finishLoadSequence.Run();
}

} // namespace Drapo::PresentationLayer::Views::Tutorial
