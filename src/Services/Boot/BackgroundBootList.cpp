/*
 * Builds the ordered list of start-up steps that face the player: rate-us popup, streak warning, a
 * chain of dialogs and reward exchanges, and last the unclaimed level rewards. Build only records
 * the steps; their lambdas do the work later and reach the services through pointers into this
 * object. The order carries meaning, since a blocker dialog is opened before the chain and closed
 * after it, and the last two steps share the level-up dialog between them. Start-up data must be
 * loaded before those two run, or they throw.
 */
#include "Services/Boot/BackgroundBootList.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Services/Boot/Bootstrap.h"
#include "Services/Challenges/TrackBoughtChallengeClothesCommand.h"

namespace Drapo::ApplicationLayer::Boot
{
namespace
{

using SyncStep = BootStep::SyncAction;
using AsyncStep = BootStep::AsyncActionType;

// Returns a copy, so the claim step can hold its list across awaits whatever happens to the
// start-up data. A null list in the reply counts as no rewards, while a missing reply throws.
std::vector<Shared::Models::Rewards::Responses::UserRewardModel> NonClaimedRewards(const API::IInitializationData& data)
{
    auto reply = data.Data();
    if (!reply)
        throw Platform::InvalidOperationException("The start-up data is not loaded.");
    if (reply->NonClaimedLevelRewards.IsNull())
        return {};
    return *reply->NonClaimedLevelRewards;
}

} // namespace

const BackgroundBootList::ExternalDialogs& BackgroundBootList::ExternallyCalledDialogs()
{
    static const ExternalDialogs dialogs;
    return dialogs;
}

// The list lives as long as this object (both are kept for the run), so the steps use it
// through a plain pointer.
BootSequence BackgroundBootList::Build()
{
    Services* s = &_s;
    auto* self = this;
    // Read once, at build time: the chain steps keep this very object, while steps that go through
    // s look their service up when they run.
    auto* chain = s->showDialoguesOnStartApplicationService.get();
    BootSequence list;
    // SyncStep marks a step that is over when its lambda returns, AsyncStep one that hands back a
    // task to wait for.
    BootStepExtensions::Add(list, SyncStep([s] { s->appsFlyerAnalyticBridge->SetAppsFlyerCustomerUserId(); }),
                            "Setting AppsFlyer customer user id", "loading_setting_appsflyer_customer_user_id");
    BootStepExtensions::Add(list, SyncStep([self] { self->ShowRateUsPopup(); }), "Showing rate us popup",
                            "loading_showing_rate_us_popup");
    BootStepExtensions::Add(list, SyncStep([s] { s->streakWarning->Run(s->streaks, s->dialogs, s->featureFlagService); }),
                            "Showing streak warning", "loading_showing_streak_warning");
    // Hide is a plain call, so an already completed task is returned to fit the async kind of
    // step.
    BootStepExtensions::Add(list, AsyncStep([s] {
                                s->loader->Hide();
                                return Platform::Task<>::CompletedTask();
                            }),
                            "Hide loader", "loading_hide_loader");
    // Paired with the CloseUIBlockerDialog step further down; a step that needs the blocker up
    // belongs between the two.
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->ShowUIBlockerDialog(); }), "Show ui blocker dialog",
                            "loading_showing_ui_blocker_dialog");
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->WaitForClosingLoginScreen(); }),
                            "Wait for closing login screen", "loading_wait_for_closing_login_screen");
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->TryShowNewsPopUp(); }), "Showing news",
                            "loading_showing_news");
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->ShowOffersOnStart(); }), "Showing special offers",
                            "loading_showing_special_offers");
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->ShowStarPass(); }), "Tapping star pass seasons data",
                            "loading_tapping_star_pass_seasons_data");
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->ShowHolidayDialog(); }), "Showing holiday dialog",
                            "loading_showing_holiday_dialog");
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->TapJoyExchange(); }), "Exchanging TapJoy rewards",
                            "loading_exchanging_tapjoy_rewards");
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->TryShowZUDAMarketplaceRewardDialog(); }),
                            "Showing ZUDAMarketplace reward", "loading_exchanging_zuda_marketplace_rewards");
    BootStepExtensions::Add(list, AsyncStep([chain] { return chain->ShowTapResearchExchange(); }),
                            "Showing TapResearch reward", "loading_exchanging_tapresearch_marketplace_rewards");
    BootStepExtensions::Add(list, SyncStep([chain] { chain->CloseUIBlockerDialog(); }), "Closing ui blocker dialog",
                            "loading_closing_ui_blocker_dialog");
    BootStepExtensions::Add(list, AsyncStep([s] { return s->advertisementExchange->AdvertisingExchange("app_start", "ironsource"); }),
                            "Exchanging advertisement rewards", "loading_exchanging_advertisement_rewards");
    BootStepExtensions::Add(list, AsyncStep([self] { return ReceiveShowDialog(self); }), "Handle externally called dialogs",
                            "loading_handle_externally_called_dialogs");
    // Stays ahead of the claiming step, and both check the same reward list: with two rewards
    // unclaimed this one returns at once and the next claims them, with none only this one can
    // open the dialog.
    BootStepExtensions::Add(list, AsyncStep([s] { return HandleZUDAExancheRewardAfterIncorrectReboot(s); }),
                            "Handling gcow reward after incorrect reboot in bank", "loading_ex_zuda_rewards");
    BootStepExtensions::Add(list, AsyncStep([s] { return HandleNonClaimedRewards(s); }), "Handling not claimed rewards",
                            "loading_handling_not_claimed_rewards");
    return list;
}

void BackgroundBootList::ShowRateUsPopup()
{
    const auto& model = _s.rateUs->Model();
    if (!model.OnStart.Active)
        return;
    auto& properties = _s.rateUs->RateUsProperties();
    // The counter grows only when ShowPopup answers true. With a StartCount of 3 the popup may
    // appear at counter values 0, 1 and 2 and then no more; a StartCount of 0 keeps it away.
    if (properties.StartCounterPrefs() >= model.StartCount)
        return;
    if (_s.rateUs->ShowPopup(model.OnStart.Native, Api::RateUs::RateUsPlacementType::OnAppStart))
        properties.SetStartCounterPrefs(properties.StartCounterPrefs() + 1);
}

Platform::Task<> BackgroundBootList::ReceiveShowDialog(BackgroundBootList* self)
{
    // Points into _externalDialogs, so that table must not change until the opener's task has
    // ended.
    const DialogOpener* opener = nullptr;
    try
    {
        // Only the first push that names a dialog counts, whether or not its name is allowed.
        for (const auto& entry : self->_s.messages->MessageHistory())
        {
            const auto& data = entry.MessageArgs.Data;
            // Pushes without data or without the key are passed over and do not use up the one
            // request that counts.
            if (!data)
                continue;
            auto found = data->find(DialogClassKey);
            if (found == data->end())
                continue;
            for (const auto& [name, open] : self->_externalDialogs)
                if (name == found->second)
                    opener = &open;
            break;
        }
    }
    catch (...)
    {
        // A failure while reading is logged and the step ends normally with no dialog, unlike a
        // failure while opening, which is rethrown below and fails the step.
        opener = nullptr;
        ::Framework::Logger::LoggerExtensions::LogErrorException(self->_s.logger.get(), Bootstrap::LogTag,
                                                                 std::current_exception(),
                                                                 "Reading the pushes' dialog requests failed");
    }
    if (!opener)
        co_return;
    std::exception_ptr failure;
    try
    {
        co_await (*opener)(self->_s.dialogs);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(self->_s.logger.get(), Bootstrap::LogTag, failure,
                                                                 "Opening the dialog a push asked for failed");
        std::rethrow_exception(failure);
    }
}

Platform::Task<> BackgroundBootList::HandleZUDAExancheRewardAfterIncorrectReboot(Services* services)
{
    // With level rewards pending the next step opens the bulk level-up dialog; the marketplace's
    // reminder is left for a later start.
    if (!NonClaimedRewards(*services->initializationData).empty())
        co_return;
    if (!services->zudaMarketplaceService->ShouldShowOnBoot())
        co_return;
    auto dialogs = services->bulkLevelupDialogs;
    co_await dialogs->ShowBulkLevelup();
    // The step ends when the dialog is closed, not when it is shown.
    co_await dialogs->WaitForBulkLevelupClosed();
}

Platform::Task<> BackgroundBootList::HandleNonClaimedRewards(Services* services)
{
    auto rewards = NonClaimedRewards(*services->initializationData);
    if (rewards.empty())
        co_return;
    auto blocker = services->uiBlockerDialogs;
    auto levelup = services->bulkLevelupDialogs;
    // Neither call is awaited, so the claim goes out without waiting for the blocker or the dialog
    // to finish. The early return above keeps both away when there is nothing to claim.
    blocker->ShowUIBlocker().Forget();
    levelup->ShowBulkLevelup().Forget();

    Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest request;
    std::vector<int> ids;
    ids.reserve(rewards.size());
    for (const auto& reward : rewards)
        ids.push_back(reward.Id);
    request.LevelRewardIds = std::move(ids);
    // A failed claim leaves the blocker up; the server-error policy shows its popup.
    auto events = co_await services->serverRewards->ClaimLevelRewards(std::move(request));
    co_await blocker->HideUIBlocker();
    // The dialog may already be closed by the time the claim is answered, so it is waited for only
    // while shown.
    if (levelup->IsBulkLevelupShown())
        co_await levelup->WaitForBulkLevelupClosed();
    // The events move into one shared constant object that both Sync and the tracking read, so the
    // local is spent from here on. They are applied only after the wait for the dialog.
    auto applied = std::make_shared<const Shared::Models::Events::DrapoEvents>(std::move(events));
    services->synchronizer->Sync(applied);
    // Reported as the submit's items are, with false: the events are not counted as rewards.
    Challenges::TrackBoughtChallengeClothesCommand::Run(applied.get(), false, services->selectedChallenge.get(),
                                                        services->cache.get(), services->gameEvents.get(),
                                                        services->sales.get());
}

} // namespace Drapo::ApplicationLayer::Boot
