#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Api/Server/IServerChallenges.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/BehaviorSubject.h"
#include "Platform/Tasks/CancellationTokenSource.h"

#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

// The one owner of the player's challenge lists (IChallengeCardsService.h), filled from the
// start-up reply at every boot and from the server's all-challenges call.
//
// Open: the tutorial challenge first while the player has not submitted its look, then the
// challenges open at the server's time, those without an unlock level first, then by level,
// within a level the "Daily" ones first, then by completion. Upcoming: those not started yet, by
// start. Challenges in voting or finished are in neither. Completed looks: unclaimed results,
// looks waiting for results, then the seen results the server sent, after which
// `FetchMoreCompletedLooks` pages in `Take` more at a time.
//
// Server data is taken as it comes: missing lists are empty, an entry without a challenge is left
// out with a warning naming its list. The tutorial challenge's dates are set from the device's
// clock, open from now until the largest date. Main thread only; nothing is locked, and two
// overlapping reloads each replace the lists, the later reply last.
class ChallengeCardsService final : public IChallengeCardsService, public API::IInitializeResponseListener
{
public:
    static constexpr const char* LogTag = "ChallengeCardsService";
    // The page size of the seen results.
    static constexpr int Take = 10;

    using Interfaces = Platform::DI::Interfaces<IChallengeCardsService, API::IInitializeResponseListener>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider>,
        std::shared_ptr<Shared::IServerChallenges>, std::shared_ptr<Tutorial::ITutorialService>,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>, std::shared_ptr<Platform::ILogger>>;

    ChallengeCardsService(
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformationProvider,
        std::shared_ptr<Shared::IServerChallenges> serverChallenges,
        std::shared_ptr<Tutorial::ITutorialService> tutorialService,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
        std::shared_ptr<Platform::ILogger> logger);
    // Ends a reload still waiting for the server, so that it never resumes into a service that is
    // gone (the router and the lists start reloads without waiting).
    ~ChallengeCardsService() override;

    Platform::Rx::Observable<std::shared_ptr<const ChallengeList>> OpenChallenges() const override;
    Platform::Rx::Observable<std::shared_ptr<const CompletedList>> CompletedChallenges() const override;
    Platform::Rx::Observable<std::shared_ptr<const ChallengeList>> UpcomingChallenges() const override;
    Platform::Task<> Fetch() override;
    void RemoveReadyUpcomingChallenge(
        std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> model) override;
    void RemoveFinishedChallenge(
        std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> model) override;
    Platform::Task<> FetchMoreCompletedLooks() override;

    void Initialize(const Shared::Models::Users::Responses::InitializationResponse& response) override;

private:
    using AllChallengesResponse = Shared::Models::Rewards::Responses::AllChallengesResponse;
    using UserChallengeResponse = Shared::Models::Rewards::Responses::UserChallengeResponse;

    // The tutorial challenge to show, with its dates set, or none.
    std::optional<UserChallengeResponse>
    ValidateTutorial(const std::optional<UserChallengeResponse>& tutorial);
    void UpdateActual(const AllChallengesResponse& all, const std::optional<UserChallengeResponse>& tutorial);
    void UpdateLooks(const AllChallengesResponse& all);
    // Adds the entries that carry a challenge; one warning names the list when some do not.
    void AppendLooks(CompletedList& list, const std::vector<UserChallengeResponse>& entries,
                     const char* name);
    Platform::DateTimeOffset ServerNow() const;

    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> _deviceInformationProvider;
    std::shared_ptr<Shared::IServerChallenges> _serverChallenges;
    std::shared_ptr<Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Platform::ILogger> _logger;

    // The held lists, edited in place; the subjects hand them out read-only.
    std::shared_ptr<ChallengeList> _openList;
    std::shared_ptr<CompletedList> _userList;
    std::shared_ptr<ChallengeList> _upcomingList;
    Platform::Rx::BehaviorSubject<std::shared_ptr<const ChallengeList>> _openCardListBehaviour{nullptr};
    Platform::Rx::BehaviorSubject<std::shared_ptr<const CompletedList>> _userCardListBehaviour{nullptr};
    Platform::Rx::BehaviorSubject<std::shared_ptr<const ChallengeList>> _upcomingCardListBehaviour{nullptr};
    int _skip = 0;
    bool _paginationFinished = false;
    Platform::CancellationTokenSource _lifetime;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
