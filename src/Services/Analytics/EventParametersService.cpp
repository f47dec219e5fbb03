/*
 * Builds the parameter map that GameEventsBase::GetBasicParameters passes on to the events derived
 * from it, reading profile, wallet and session through four injected services.
 */
#include "Services/Analytics/EventParametersService.h"

namespace Drapo::ApplicationLayer::Analytics
{

using Shared::Models::Balance::Currency;

EventParametersService::EventParametersService(std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                                               std::shared_ptr<UserServices::IUserProfile> userProfile,
                                               std::shared_ptr<UserServices::ISessionService> sessionService,
                                               std::shared_ptr<UserServices::IUserData> userData)
    : _wallet(std::move(wallet)), _userProfile(std::move(userProfile)),
      _sessionService(std::move(sessionService)), _userData(std::move(userData))
{
}

// The same eight keys are written on every call; a missing profile changes one value, not the set
// of keys.
Api::Analytics::AnalyticsParameters EventParametersService::GetBasicParameters()
{
    Api::Analytics::AnalyticsParameters parameters;
    parameters.Set("user_level", static_cast<int32_t>(_userProfile->Level()));
    // Unlike the game's sets, the tutorial's sends no profile as null rather than 0.
    auto profile = _userData->Profile();
    // Both branches are wrapped in AnalyticsValue because a conditional expression needs one
    // common type, which an integer and nullptr do not have.
    parameters.Set("profile_id",
                   profile ? Api::Analytics::AnalyticsValue(static_cast<int32_t>(profile->ProfileId()))
                           : Api::Analytics::AnalyticsValue(nullptr));
    parameters.Set("closet_value", static_cast<int32_t>(_userProfile->ClosetValue()));
    // The wallet's amounts go in with the type that GetAmountOf returns, without the int32_t cast
    // of the other numbers.
    parameters.Set("current_diamonds_balance", _wallet->GetAmountOf(Currency::Diamond));
    parameters.Set("current_keys_balance", _wallet->GetAmountOf(Currency::Key));
    parameters.Set("current_coins_balance", _wallet->GetAmountOf(Currency::Coin));
    parameters.Set("current_ironsource_balance", _wallet->GetAmountOf(Currency::IronSource));
    parameters.Set("session_number", static_cast<int32_t>(_sessionService->SessionNumber()));
    return parameters;
}

} // namespace Drapo::ApplicationLayer::Analytics
