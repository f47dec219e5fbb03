#pragma once

// What the challenge-list tests share: the collaborators of the cards service as a test sets them
// (the onboarding steps done, the server's clock, the device), a recorder of the lists' emissions,
// and challenges built from a few facts.

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Subject.h"
#include "Services/ChallengeScreen/ChallengeCardsService.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ServiceTests
{

// Available while `available`; a step is completed when it is in `completed`.
class StepsTutorial final : public Drapo::ApplicationLayer::Tutorial::ITutorialService
{
public:
    const std::optional<Drapo::Shared::Models::Users::Responses::TutorialData>& GetTutorialData() const override
    {
        return _data;
    }
    void SetTutorialData(std::optional<Drapo::Shared::Models::Users::Responses::TutorialData>) override {}
    bool Available() const override { return available; }
    Step OnboardingStep() const override { return Step::GameConceptShow; }
    Platform::Rx::Observable<Step> OnStepComplete() const override { return _steps.AsObservable(); }
    Framework::Core::Extensions::AsyncEvent<Step>& OnStepCompleteAsync() override { return _asyncSteps; }
    void CompleteStep(Step step) override { completed.insert(step); }
    bool IsStepCompleted(Step step) const override { return completed.contains(step); }
    void ReloadTutorialService(std::vector<Step>) override {}
    Platform::Task<> SendCompleteStepToServer(Step) override { return Platform::Task<>::CompletedTask(); }
    bool IsShowConceptPanelEnabled() const override { return false; }
    bool IsTutorialChallengePanelEnabled() const override { return false; }

    bool available = false;
    std::set<Step> completed;

private:
    std::optional<Drapo::Shared::Models::Users::Responses::TutorialData> _data;
    Platform::Rx::Subject<Step> _steps;
    Framework::Core::Extensions::AsyncEvent<Step> _asyncSteps;
};

// The server's time as `now` gives it.
class ClockTimeSync final : public Framework::Core::TimeSynchronizer::ITimeSync
{
public:
    std::function<void()> PlayerHasCheat() const override { return nullptr; }
    void SetPlayerHasCheat(std::function<void()>) override {}
    Platform::DateTime TimeUtcNow() const override { return now(); }
    Platform::Task<> FocusHasChanged(bool) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> ValidateAndSetTime() override { return Platform::Task<>::CompletedTask(); }

    std::function<Platform::DateTime()> now;
};

class PhoneDevice final : public Framework::Device::IDeviceInformationProvider
{
public:
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return {"device", Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android,
                Drapo::Shared::Models::Common::Bidirectional::DeviceTypes::Android};
    }
};

// Every emission of the three lists, in order, as "open", "upcoming" or "completed" with the
// list object, from the subscription on (the replayed value first).
struct ListRecorder
{
    using Service = Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService;

    explicit ListRecorder(const Service& service)
    {
        service.OpenChallenges()
            .Subscribe([this](const auto& list) { Add("open", list); })
            .AddTo(handles);
        service.UpcomingChallenges()
            .Subscribe([this](const auto& list) { Add("upcoming", list); })
            .AddTo(handles);
        service.CompletedChallenges()
            .Subscribe([this](const auto& list) { Add("completed", list); })
            .AddTo(handles);
    }

    void Add(const std::string& name, std::shared_ptr<const void> list) { emissions.push_back({name, std::move(list)}); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& emission : emissions)
            names.push_back(emission.first);
        return names;
    }

    std::vector<std::pair<std::string, std::shared_ptr<const void>>> emissions;
    Platform::Rx::CompositeDisposable handles;
};

} // namespace ServiceTests
