#pragma once

#include "Api/Client/IServerConnection.h"
#include "Api/DressUp/IDressUpLocalizationService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Server/IServerInitialization.h"
#include "Api/Server/IServerUsers.h"
#include "Api/SpecialOffers/ISpecialOfferLocalizationService.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/User/IUserLanguageService.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// Keeps the player's language in step in its three places (see IUserLanguageService): the texts
// (ILocalization), the connection's announced language (IServerConnection.SetLanguage) and the
// account's (IServerInitialization.UpdateLanguage, IServerUsers.GetFullUserDetails). After a
// change on the server, its reply goes on, in this order, to the catalogue's relay, the season
// pass and the special offers' relay. Nothing is retried or logged here. Main thread only.
class UserLanguageService final : public IUserLanguageService
{
public:
    using Language = Shared::Models::Common::Bidirectional::Language;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Api::Localization::ILocalization>, std::shared_ptr<DressUpServices::IDressUpLocalizationService>,
        std::shared_ptr<Client::IServerConnection>, std::shared_ptr<Shared::IServerUsers>,
        std::shared_ptr<Shared::IServerInitialization>, std::shared_ptr<StarPass::IStarPassService>,
        std::shared_ptr<SpecialOffers::ISpecialOfferLocalizationService>>;

    UserLanguageService(std::shared_ptr<Api::Localization::ILocalization> localizationService,
                        std::shared_ptr<DressUpServices::IDressUpLocalizationService> dressUpLocalizationService,
                        std::shared_ptr<Client::IServerConnection> connection,
                        std::shared_ptr<Shared::IServerUsers> serverUsers,
                        std::shared_ptr<Shared::IServerInitialization> serverInitialization,
                        std::shared_ptr<StarPass::IStarPassService> starPassService,
                        std::shared_ptr<SpecialOffers::ISpecialOfferLocalizationService> specialOfferLocalizationService);

    Language Current() override;
    Platform::Task<> UpdateModel(Language language) override;
    Platform::Task<> ChangeLanguage(Language language) override;
    void NextLanguage() override;
    Platform::Task<Language> GetRemoteUserLanguageData() override;

    // The language after `language` in the order of NextLanguage.
    static Language Next(Language language);

private:
    std::shared_ptr<Api::Localization::ILocalization> _localizationService;
    std::shared_ptr<DressUpServices::IDressUpLocalizationService> _dressUpLocalizationService;
    std::shared_ptr<Client::IServerConnection> _connection;
    std::shared_ptr<Shared::IServerUsers> _serverUsers;
    std::shared_ptr<Shared::IServerInitialization> _serverInitialization;
    std::shared_ptr<StarPass::IStarPassService> _starPassService;
    std::shared_ptr<SpecialOffers::ISpecialOfferLocalizationService> _specialOfferLocalizationService;
};

} // namespace Drapo::ApplicationLayer::UserServices
