/*
 * Declares a presenter that both mirrors the look's progress on its view and handles the submit
 * tap. OnStart must run before the ring follows anything, since the subscriptions are made there
 * and not in the constructor. What it remembers between events is small: the look last evaluated
 * and whether that look was submittable. Looks, dress code rules, glam points, hints and
 * navigation stay with the injected services, which it holds as shared pointers.
 */
#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/DressUp/Hints/IHintService.h"
#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IGlamPointsService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/Routing/IRouter.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/TopBar/ICheckerView.h"

#include <memory>

namespace Network::Data
{
// A forward declaration is enough, as this header names Look only through references and a
// shared_ptr; the source file includes Look.h because it copies one.
class Look;
}

namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
{

// The submit checker: the ring follows the look's progress against the selected challenge's
// dress code (submittable only at exactly 1), after every drawn look and every clothes change;
// a tap either saves the look and asks for the submit screen, or explains in a hint why not (and
// reports the refusal outside the tutorial). The glam flags are those of the glam bar's last
// calculation. Main thread only.
class CheckerPresenter final : public ::Framework::Core::Presenters::BasePresenter<ICheckerView>
{
public:
    using Inject = Platform::DI::Constructor<
        ICheckerView*, std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
        std::shared_ptr<::Drapo::DressUpServices::IDressCodeService>,
        std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService>,
        std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService>,
        std::shared_ptr<ApplicationLayer::Routing::IRouter>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
        std::shared_ptr<::Framework::Device::IVibrationService>,
        std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
        std::shared_ptr<Api::Analytics::ITutorialEventsService>>;

    // Takes the same types in the same order as the Inject list, so a new dependency belongs at
    // the same position in both.
    CheckerPresenter(ICheckerView* view, std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                     std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                     std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> glamPointsService,
                     std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> hintService,
                     std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                     std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                     std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
                     std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                     std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                     std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                     std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents);

    void OnStart() override;
    // Nothing is released by hand here: OnStart attaches both of its subscriptions to the
    // presenter with AddTo.
    void OnDestroy() override {}

    // Does nothing without a current look. It does not consult LookCanBeSubmitted(), so a tap is
    // judged by the look the service returns at that moment, and at most one hint is shown.
    void TrySubmit();
    // Run when the ring has filled.
    void ProgressFilledCallback();

    // Whether the look last evaluated can be submitted.
    bool LookCanBeSubmitted() const { return _lookCanBeSubmitted; }

private:
    // The one place that writes _cachedLook and _lookCanBeSubmitted and refreshes the view; the
    // other handlers go through it, which keeps all three in step.
    void OnLookModelsUpdated(const Network::Data::Look& look);
    void UpdateLookReadyStatus(const Network::Data::Look& look);
    // The id is not used: an update of any item evaluates the whole cached look again.
    void OnItemUpdated(int itemId);
    bool IsFullReadySubmit(const Network::Data::Look& look) const;
    void TryTrackWrongDressCode();
    // Takes the message by value, shows it, then calls TryTrackWrongDressCode, so a new kind of
    // refusal sent through here is reported too.
    void Hint(ApplicationLayer::DressUpServices::Hints::HintMessage message);

    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> _dressCodeService;
    std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> _glamPointsService;
    std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> _hintService;
    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _itemUpdateNotifier;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;

    // Null until the first evaluation, then replaced as a whole and not edited in place.
    std::shared_ptr<const Network::Data::Look> _cachedLook;
    // Describes _cachedLook and stays false until a look has been evaluated.
    bool _lookCanBeSubmitted = false;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
