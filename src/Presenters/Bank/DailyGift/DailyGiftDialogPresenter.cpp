/*
 * Drives one opening of the daily bonus dialog in two separate flows. The view raises its gift
 * list into `SetupDialog`, which turns it into two reward lists and a start stage and then awaits
 * the view's stage flow. `Claim` hands the server work to a static coroutine that holds the
 * services itself, and only waits for it through `Run`. The waiting can therefore end with the
 * presenter while the claim goes on.
 */
#include "Presenters/Bank/DailyGift/DailyGiftDialogPresenter.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
{

using ::Drapo::Shared::Models::Rewards::Responses::GiftResponse;
using ::Drapo::Shared::Models::Rewards::Responses::GiftType;

DailyGiftDialogPresenter::DailyGiftDialogPresenter(
    IDailyGiftDialogView* view, std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEventsService,
    std::shared_ptr<::Drapo::Api::DailyBonus::IDailyBonusClaimingService> dailyBonusClaimingService,
    std::shared_ptr<::Drapo::Api::Rewards::IExtraRewardsFlowService> extraRewardsFlowService,
    std::shared_ptr<::Drapo::ApplicationLayer::Sync::ISyncService> syncService, std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _gameEventsService(std::move(gameEventsService)),
      _dailyBonusClaimingService(std::move(dailyBonusClaimingService)),
      _extraRewardsFlowService(std::move(extraRewardsFlowService)), _syncService(std::move(syncService)),
      _logger(std::move(logger))
{
}

void DailyGiftDialogPresenter::OnStart()
{
    View->OnModelUpdated([this](GiftList responses) { return SetupDialog(std::move(responses)); }).AddTo(*this);
}

void DailyGiftDialogPresenter::OnDestroy()
{
    _extraRewardsFlowService->SaveData();
}

// The list is a by-value parameter, so it lives in the coroutine's frame and stays valid across
// the await.
Platform::Task<> DailyGiftDialogPresenter::SetupDialog(GiftList responses)
{
    if (responses)
    {
        const auto firstOf = [&](GiftType type)
        { return std::find_if(responses->begin(), responses->end(), [type](const GiftResponse& g) { return g.GiftType() == type; }); };
        const auto copyRewards = [&](GiftType type, std::vector<RewardModel>& into)
        {
            // Only the first gift of a kind counts: with two `Daily` gifts in the list, the second
            // one's rewards are not shown. A kind that is absent leaves its field as it was, which
            // is empty on the first setup.
            const auto found = firstOf(type);
            if (found == responses->end())
                return;
            // A gift without rewards still overwrites the field, with an empty list, so `Get` is
            // not called on a null value.
            into = found->Rewards().IsNull() ? std::vector<RewardModel>{} : found->Rewards().Get();
        };
        copyRewards(GiftType::Daily, _normaGifts);
        copyRewards(GiftType::DailyWithSubscription, _boostedGifts);
    }
    // Kept in the field before the stage flow starts, so that `CanShowAds` gives the same answer
    // as the start stage chosen here.
    _canShowAds = _extraRewardsFlowService->CanShowAds(View->AdsPlacement());
    const DailyBonusStageType start = _canShowAds ? DailyBonusStageType::BoostedWithAds : DailyBonusStageType::Boosted;
    std::exception_ptr failure;
    try
    {
        co_await Run(View->ActivateStage(DailyBonusStageInfo(start, _normaGifts, _boostedGifts)));
    }
    catch (const Platform::OperationCanceledException&)
    {
        // A cancelled flow is an ordinary end, so it passes on without the error log below.
        throw;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), failure, ActivateFailedMessage);
        // The original exception goes on after the log, so the awaiting dialog still sees the
        // stage flow fail.
        std::rethrow_exception(failure);
    }
}

Platform::Task<> DailyGiftDialogPresenter::Claim()
{
    // Started before the await: it runs to its end even when this opening ends first.
    Platform::Task<> claimed = ClaimAndApply(_dailyBonusClaimingService, _syncService, _gameEventsService);
    co_await Run(std::move(claimed));
}

// Static, with the services as by-value shared pointers: they are kept in the coroutine's frame,
// so it needs nothing of the presenter after its first suspension. Using a field here would break
// that once the dialog has closed.
Platform::Task<> DailyGiftDialogPresenter::ClaimAndApply(
    std::shared_ptr<::Drapo::Api::DailyBonus::IDailyBonusClaimingService> claiming,
    std::shared_ptr<::Drapo::ApplicationLayer::Sync::ISyncService> sync,
    std::shared_ptr<::Drapo::Api::Analytics::IGameEventsService> gameEvents)
{
    auto claim = claiming->Claim();
    const std::shared_ptr<const ::Drapo::Shared::Models::Events::DrapoEvents> events = co_await claim;
    // No events means that the claim did not succeed, so neither the sync nor the tracking runs.
    if (!events)
        co_return;
    sync->Sync(events);
    // The claim's own result holds only events; the gift to report is looked up in the claiming
    // service's cached response, which may be missing or without gifts. The events are already
    // synced by then, so this return skips the tracking alone.
    const auto cached = claiming->CachedResponse();
    if (!cached || cached->GiftsResponses().IsNull())
        co_return;
    const auto& gifts = cached->GiftsResponses().Get();
    // The first gift that carries an `AvailableOn` value is the one tracked; when none does,
    // nothing is.
    const auto found =
        std::find_if(gifts.begin(), gifts.end(), [](const GiftResponse& gift) { return gift.AvailableOn().has_value(); });
    if (found != gifts.end())
        gameEvents->TrackDailyBonusReceived(*found);
}

} // namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
