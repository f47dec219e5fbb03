#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/SchedulerEvent.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/AspectRatioFitter.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/Loading/Loader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Drapo::Challenges::Upcoming
{

// One challenge that has not started yet, kept in the "default" pool: its picture, name and a
// countdown to its start on the server clock, lengthened by a random 0 to 15 seconds so that the
// players' clients do not all ask at once. At the end the card hands the challenge back to the
// cards service, which opens it. A card given back to the pool stops loading its picture; its
// countdown runs on until the card shows another challenge. Main thread only.
class UpcomingChallengeCard final
    : public ::Framework::Core::Views::BaseView,
      public ApplicationLayer::ViewPool::IPoolingGameObject,
      public ApplicationLayer::ViewPool::IView<std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>>
{
public:
    using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;
    // The largest random extra delay, in seconds.
    static constexpr float MaxRandomDelaySeconds = 15.0f;

    Platform::Engine::Ref<Platform::Engine::Label> title;
    Platform::Engine::Ref<Platform::Engine::Label> schedule;
    Platform::Engine::Ref<Platform::Engine::Image> challengeImage;
    Platform::Engine::Ref<PresentationLayer::Views::Loading::Loader> loader;
    Platform::Engine::Ref<Platform::Engine::AspectRatioFitter> aspectRatioFitter;
    Platform::Engine::Ref<Platform::Engine::GameObject> draftMark;

    void Construct(std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                   std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
                   std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&UpcomingChallengeCard::Construct, ::Framework::Core::Views::BaseView>;

    // Fills the card and starts its countdown; nothing for no challenge.
    void Show(const ChallengePtr& challenge) override;
    void LoadImage(const std::string& path);
    void OnRelease() override;

    const ChallengePtr& Challenge() const { return _challenge; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SubscribeForTimerEnd();

    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<::Framework::Timers::ITimeConvertorService> _timeConvertor;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _cards;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    ChallengePtr _challenge;
    std::unique_ptr<::Framework::Core::SchedulerEvent> _countdown;
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
};

} // namespace Drapo::Challenges::Upcoming
