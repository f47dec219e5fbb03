/*
 * Carries a language choice between the texts, the server connection and the account. The public
 * methods hand their shared services to free coroutines, whose parameters keep those services
 * alive until the work ends. UpdateModel applies a language to the texts and the connection,
 * ChangeLanguage also stores it on the server and spreads the reply, and GetRemoteUserLanguageData
 * reads it from the account without touching the texts. In the first two the steps are awaited in
 * turn, so an exception stops the later steps and reaches the caller through the task.
 */
#include "Services/Localization/UserLanguageService.h"

#include "Drapo/Shared/Models/Users/Requests/FullUserDetailsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserLanguageRequest.h"

#include <utility>

namespace Drapo::ApplicationLayer::UserServices
{

using Language = UserLanguageService::Language;

namespace
{

// The operations run on copies of the services they use (no pointer to the service itself), so
// a change the debug menu forgets can outlive anything.

Platform::Task<> UpdateApiLanguage(std::shared_ptr<Client::IServerConnection> connection, Language language)
{
    co_await connection->SetLanguage(language);
}

// Changes the texts first and tells the connection after. The account is not written, as no update
// request goes out here.
Platform::Task<> ApplyAccountLanguage(std::shared_ptr<Api::Localization::ILocalization> localization,
                                      std::shared_ptr<Client::IServerConnection> connection, Language language)
{
    co_await localization->SetCurrentLanguage(language);
    co_await UpdateApiLanguage(std::move(connection), language);
}

// Holds the texts back until the server has answered: if either call before that fails, the texts
// and the receivers of the reply are left as they were.
Platform::Task<> ChangeEverywhere(std::shared_ptr<Api::Localization::ILocalization> localization,
                                  std::shared_ptr<DressUpServices::IDressUpLocalizationService> dressUpLocalization,
                                  std::shared_ptr<Client::IServerConnection> connection,
                                  std::shared_ptr<Shared::IServerInitialization> serverInitialization,
                                  std::shared_ptr<StarPass::IStarPassService> starPass,
                                  std::shared_ptr<SpecialOffers::ISpecialOfferLocalizationService> specialOffers,
                                  Language language)
{
    co_await UpdateApiLanguage(connection, language);
    Shared::Models::Users::Requests::UpdateUserLanguageRequest request;
    request.Language = language;
    // One read-only reply serves three receivers: the dress-up service shares the whole object,
    // the other two are given their own part of it.
    const auto response = std::make_shared<const Shared::Models::Users::Responses::UpdateLanguageResponse>(
        co_await serverInitialization->UpdateLanguage(std::move(request)));
    // Set before the reply is handed on, so the receivers below get their data when the new
    // language is already in place.
    co_await localization->SetCurrentLanguage(language);
    dressUpLocalization->SetResponse(response);
    starPass->SetSeasonsData(response->StarPassData);
    specialOffers->SetResponse(response->SpecialOffers);
}

Platform::Task<Language> GetCurrentUserLanguage(std::shared_ptr<Shared::IServerUsers> serverUsers,
                                                std::shared_ptr<Client::IServerConnection> connection)
{
    // No profile id: the player's own details.
    auto details = co_await serverUsers->GetFullUserDetails(Shared::Models::Users::Requests::FullUserDetailsRequest{});
    const Language language = details.Language;
    // Started without waiting: the caller has the language as soon as the details arrive, and a
    // failed announcement does not fail the read.
    UpdateApiLanguage(std::move(connection), language).Forget();
    co_return language;
}

} // namespace

UserLanguageService::UserLanguageService(
    std::shared_ptr<Api::Localization::ILocalization> localizationService,
    std::shared_ptr<DressUpServices::IDressUpLocalizationService> dressUpLocalizationService,
    std::shared_ptr<Client::IServerConnection> connection, std::shared_ptr<Shared::IServerUsers> serverUsers,
    std::shared_ptr<Shared::IServerInitialization> serverInitialization,
    std::shared_ptr<StarPass::IStarPassService> starPassService,
    std::shared_ptr<SpecialOffers::ISpecialOfferLocalizationService> specialOfferLocalizationService)
    : _localizationService(std::move(localizationService)),
      _dressUpLocalizationService(std::move(dressUpLocalizationService)), _connection(std::move(connection)),
      _serverUsers(std::move(serverUsers)), _serverInitialization(std::move(serverInitialization)),
      _starPassService(std::move(starPassService)),
      _specialOfferLocalizationService(std::move(specialOfferLocalizationService))
{
}

Language UserLanguageService::Current()
{
    return _localizationService->GetCurrentLanguage();
}

Platform::Task<> UserLanguageService::UpdateModel(Language language)
{
    return ApplyAccountLanguage(_localizationService, _connection, language);
}

Platform::Task<> UserLanguageService::ChangeLanguage(Language language)
{
    return ChangeEverywhere(_localizationService, _dressUpLocalizationService, _connection, _serverInitialization,
                            _starPassService, _specialOfferLocalizationService, language);
}

Language UserLanguageService::Next(Language language)
{
    // Below the last value (8, the number of named constants less one) comes the next value; after
    // it, En.
    const int value = static_cast<int>(language);
    // For example 3 gives 4 and 7 gives 8, while 8 wraps round to En. The bound has to move when a
    // language is added at the end, or the new one is not reached.
    return value < 8 ? static_cast<Language>(value + 1) : Language::En;
}

void UserLanguageService::NextLanguage()
{
    // Not observed: the debug menu does not hear of a failure (the unobserved-failure handler logs it).
    ChangeLanguage(Next(Current())).Forget();
}

Platform::Task<Language> UserLanguageService::GetRemoteUserLanguageData()
{
    return GetCurrentUserLanguage(_serverUsers, _connection);
}

} // namespace Drapo::ApplicationLayer::UserServices
