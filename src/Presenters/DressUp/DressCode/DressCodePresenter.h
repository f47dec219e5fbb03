/*
 * Shows how far the current look meets the dress code, through two presenters that both listen to
 * LookModelsUpdated and put the look they receive to IDressCodeService. One fills a list with
 * condition rows and sends their counters; the other starts or stops an animation. They keep no
 * state in common, only the services. Each also reads CurrentLook in OnStart, so its view need not
 * wait for the first change, and ties its subscription to itself with AddTo. A null look is
 * skipped, which leaves the view as it was.
 */
#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/DressUp/DressCodeCounter.h"
#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IItems.h"
#include "Api/DressUp/IStickersService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/DressCode/DressCodeFilter.h"
#include "Services/DressUp/Look.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::DressCode
{

// The dress-code list: one row per condition, each with its counter.
class IDressCodeView
{
public:
    virtual ~IDressCodeView() = default;

    // Called once, from OnStart, ahead of the counters sent there, so the rows exist when their
    // numbers come.
    virtual void UpdateLabels(const std::vector<Shared::Models::Rewards::Responses::ChallengeRequirementModel>& items) = 0;
    // Receives the service's whole answer for one look, not a difference from the last. It is not
    // called while there is no look, so the rows must be presentable without counters.
    virtual void UpdateCounters(const std::vector<::Drapo::DressUpServices::DressCodeCounter>& counters) = 0;
};

// The rows are the dress code's conditions, made once at the start; their counters follow every
// look change; a row's tap filters the item list to its condition.
class DressCodePresenter final : public ::Framework::Core::Presenters::BasePresenter<IDressCodeView>
{
public:
    using Requirement = Shared::Models::Rewards::Responses::ChallengeRequirementModel;
    using Inject = Platform::DI::Constructor<
        IDressCodeView*, std::shared_ptr<::Drapo::DressUpServices::IDressCodeService>,
        std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
        std::shared_ptr<::Drapo::DressUpServices::IItems>, std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService>,
        std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
        std::shared_ptr<Api::Analytics::ITutorialEventsService>>;

    DressCodePresenter(IDressCodeView* view, std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                       std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                       std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
                       std::shared_ptr<::Drapo::DressUpServices::IItems> items,
                       std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> stickers,
                       std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                       std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents)
        : BasePresenter(view), _dressCodeService(std::move(dressCodeService)), _dressUpService(std::move(dressUpService)),
          _selectedChallenge(std::move(selectedChallenge)), _items(std::move(items)), _stickers(std::move(stickers)),
          _dressUpViewService(std::move(dressUpViewService)), _tutorialEvents(std::move(tutorialEvents))
    {
    }

    void OnStart() override
    {
        // The callback captures `this`, so the subscription must not outlive the presenter; AddTo
        // ties the two together.
        _dressUpService->LookModelsUpdated()
            .Subscribe(
                [this](const ::Drapo::DressUpServices::IDressUpService::LookPtr& look)
                {
                    // The event can carry a null pointer while GetConditionCounters needs a real
                    // look. Skipping it keeps the last counters in the view.
                    if (look)
                        View->UpdateCounters(_dressCodeService->GetConditionCounters(*look));
                })
            .AddTo(*this);
        View->UpdateLabels(_dressCodeService->GetConditions());
        if (const auto look = _dressUpService->CurrentLook())
            View->UpdateCounters(_dressCodeService->GetConditionCounters(*look));
    }
    void OnDestroy() override {}

    void OnDressCodeClick(const Requirement& model)
    {
        // Sent for every tap on a row, before the filter is applied and whichever kind of
        // condition it holds; no tutorial state is tested here.
        _tutorialEvents->TrackTutorialClothesReminderClick();
        // The services are passed on as references, so the presenter must have been built with
        // non-null pointers.
        ShowConditionItems(model, *_items, *_stickers, *_dressUpViewService);
    }

private:
    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> _dressCodeService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    std::shared_ptr<::Drapo::DressUpServices::IItems> _items;
    std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> _stickers;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;
};

// The blinker: graphics that blink while the dress code is incomplete.
class IDressCodeAnimationView
{
public:
    virtual ~IDressCodeAnimationView() = default;

    virtual void StopAnimate() = 0;
    // Called for every update that finds the dress code incomplete, even when the animation
    // already runs, so an implementation must accept repeated calls. Looks found incomplete,
    // incomplete and complete give StartAnimate, StartAnimate, StopAnimate.
    virtual void StartAnimate() = 0;
};

// Blinks from its beginning again at every look change while the dress code is incomplete, and
// stops in the finished colours once it is complete.
class DressCodeAnimationPresenter final : public ::Framework::Core::Presenters::BasePresenter<IDressCodeAnimationView>
{
public:
    using Inject = Platform::DI::Constructor<IDressCodeAnimationView*, std::shared_ptr<::Drapo::DressUpServices::IDressCodeService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>>;
    DressCodeAnimationPresenter(IDressCodeAnimationView* view,
                                std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                                std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService)
        : BasePresenter(view), _dressCodeService(std::move(dressCodeService)), _dressUpService(std::move(dressUpService))
    {
    }

    void OnStart() override
    {
        // The current look is applied before subscribing, through the same handler as later
        // updates, so both choose between start and stop by one rule.
        HandleLookModelsUpdate(_dressUpService->CurrentLook());
        _dressUpService->LookModelsUpdated()
            .Subscribe([this](const ::Drapo::DressUpServices::IDressUpService::LookPtr& look) { HandleLookModelsUpdate(look); })
            .AddTo(*this);
    }
    void OnDestroy() override {}

    // The outcome for the last non-null look; false until one has been handled.
    bool Animating() const { return _animating; }

private:
    void HandleLookModelsUpdate(const ::Drapo::DressUpServices::IDressUpService::LookPtr& look)
    {
        // With no look at the start, the view gets neither call and `_animating` stays false.
        if (!look)
            return;
        // Set before the view is called, so a view that reads Animating() from within StartAnimate
        // or StopAnimate sees the new value.
        _animating = !_dressCodeService->IsDresscodeComplete(*look);
        if (_animating)
            View->StartAnimate();
        else
            View->StopAnimate();
    }

    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> _dressCodeService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    bool _animating = false;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::DressCode
