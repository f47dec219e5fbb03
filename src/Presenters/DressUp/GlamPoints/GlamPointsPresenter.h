/*
 * Connects the glam-points bar to the glam service. Item and sticker updates both lead to
 * SetViewProgress, which has the service recalculate the current look and passes the result to the
 * view. A tap takes a separate path: it asks the service whether the requirements are met and
 * otherwise raises a hint, which HintPresenter forwards to its own view. The presenter stores no
 * points itself, so every answer comes from the services at that moment.
 */
#pragma once

#include "Api/DressUp/Hints/IHintService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IGlamPointsService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Observable.h"
#include "Services/DressUp/Look.h"

#include <memory>

namespace Drapo::PresentationLayer::DressUp::GlamPoints
{

// The glam-points bar: its tap, the requirement and the share of it reached.
class IGlamPointsView
{
public:
    virtual ~IGlamPointsView() = default;

    virtual Platform::Rx::Observable<Platform::Unit> OnClick() const = 0;
    virtual void SetGlamRequirement(int requirement) = 0;
    virtual void UpdateProgress(float progress) = 0;
};

// The look's glam against the selected challenge's requirement, recalculated after every clothes
// or sticker change (which also refreshes the flags the checker reads); a tap while the
// requirement is unmet shows the glam hint.
class GlamPointsPresenter final : public ::Framework::Core::Presenters::BasePresenter<IGlamPointsView>
{
public:
    using Inject = Platform::DI::Constructor<IGlamPointsView*, std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService>>;
    GlamPointsPresenter(IGlamPointsView* view, std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> glamPoints,
                        std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                        std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                        std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> hintService)
        : BasePresenter(view), _glamPoints(std::move(glamPoints)), _dressUpService(std::move(dressUpService)),
          _itemUpdateNotifier(std::move(itemUpdateNotifier)), _hintService(std::move(hintService))
    {
    }

    void OnStart() override
    {
        // Both streams share one handler. It drops the id, so clothes ids and sticker ids need not
        // be told apart.
        _itemUpdateNotifier->ItemUpdated().Subscribe([this](int id) { OnItemUpdated(id); }).AddTo(*this);
        _itemUpdateNotifier->StickerUpdated().Subscribe([this](int id) { OnItemUpdated(id); }).AddTo(*this);
        View->OnClick().Subscribe([this](Platform::Unit) { HandleViewClick(); }).AddTo(*this);
        // The requirement is sent to the view only here; later updates touch the progress alone.
        View->SetGlamRequirement(_glamPoints->GlamRequirement());
        // Fills the bar at once, without waiting for a first change.
        SetViewProgress();
    }
    void OnDestroy() override {}

    void SetViewProgress()
    {
        // With no current look the view is not called and the bar keeps its last progress. The
        // local variable holds the look for the length of the calculation.
        if (const auto look = _dressUpService->CurrentLook())
            View->UpdateProgress(_glamPoints->CalculateGlamProgress(*look));
    }

    void HandleViewClick()
    {
        // Checked at the time of the tap, so the answer does not depend on what the bar last
        // showed.
        if (_glamPoints->RequirementsFulfilled())
            return;
        // The hint type matters because every hint goes out to all listening hint views, and each
        // keeps only its own type.
        _hintService->ShowHint(ApplicationLayer::DressUpServices::Hints::HintMessage(
            "UI/GlamHintTitle", "UI/GlamHintLabel", ApplicationLayer::DressUpServices::Hints::HintType::GlamHint,
            ApplicationLayer::UserServices::ViewType::None, std::nullopt));
    }

    // One changed item can alter the total, so the whole look is recalculated whichever item it
    // was.
    void OnItemUpdated(int) { SetViewProgress(); }

private:
    std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> _glamPoints;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _itemUpdateNotifier;
    std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> _hintService;
};

} // namespace Drapo::PresentationLayer::DressUp::GlamPoints
