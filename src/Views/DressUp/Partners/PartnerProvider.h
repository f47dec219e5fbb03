/*
 * Declares the object that stands between the remote configuration and the partner buttons. On one
 * side it receives the configuration under its key, and each update fills a map of settings by
 * brand name; on the other it answers lookups and taps for clothes items out of that map. The map
 * is keyed by name while an item is matched by its brand id, so each lookup goes through the cache
 * service to a name first. The map is the one member the shown methods change after construction.
 */
#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Cache/ICacheService.h"
#include "Api/Partners/IPartnersProvider.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"

#include <map>
#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
{

// The partner brands of the remote configuration's "partners" and what their items' buttons do:
// `Link` opens the shop link at once (reporting the selected challenge's id, 0 without one),
// `Dialog` shows the partner dialog. Each update replaces the brands whole; an update with a
// brand named twice (or an entry without a name or settings) fails to the remote configuration
// and leaves the previous brands in place. One for the whole run. Main thread only.
class PartnerProvider final : public ApplicationLayer::Partners::IPartnersProvider,
                              public ::Drapo::Api::RemoteConfig::IRemoteConfig<ApplicationLayer::Partners::PartnerConfig>
{
public:
    static constexpr const char* Key = "partners";
    // Names the entry used for items whose brand has none of its own; it is matched like a brand
    // name, exactly and with case.
    static constexpr const char* DefaultName = "Default";
    static constexpr const char* DialogFailure = "Partner provider open default dialog failed";

    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Partners::IPartnersProvider,
                                                ::Drapo::Api::RemoteConfig::IRemoteConfig<ApplicationLayer::Partners::PartnerConfig>>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>,
                                             std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<ApplicationLayer::API::ApiProvider::IApiProviderService>,
                                             std::shared_ptr<Platform::ILogger>>;

    PartnerProvider(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
                    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                    std::shared_ptr<ApplicationLayer::API::ApiProvider::IApiProviderService> apiProvider,
                    std::shared_ptr<Platform::ILogger> logger);

    std::string RemoteConfigKey() const override { return Key; }
    // Builds a new map and moves it in at the end; settings handed out earlier stay valid, since
    // their holders share ownership.
    void UpdateModel(const ApplicationLayer::Partners::PartnerConfig& config) override;

    // Does nothing for a null item or when no settings are found, and does not wait for a dialog
    // it starts.
    void DoPartnerAction(std::shared_ptr<const Clothes> partnerClothes) override;
    // Empty when the cache gives no brand for the item's id or the brand has no name.
    std::optional<std::string> GetPartnerName(const Clothes& partnerClothes) const override;
    // Falls back to the DefaultName entry, and is null only when that is absent too.
    std::shared_ptr<const ApplicationLayer::Partners::PartnerModel> GetPartnerModel(const Clothes& partnerClothes) const override;

private:
    // Expects a model whose ClothesModel is set, which DoPartnerAction has checked before the
    // call.
    void OpenLink(const ApplicationLayer::Partners::PartnerDialogModel& model);
    // Catches every exception itself, which is what lets the caller drop the task.
    static Platform::Task<> OpenDefaultDialog(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
                                              std::shared_ptr<Platform::ILogger> logger,
                                              ApplicationLayer::Partners::PartnerDialogModel model);

    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cacheService;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<ApplicationLayer::API::ApiProvider::IApiProviderService> _apiProvider;
    std::shared_ptr<Platform::ILogger> _logger;
    // Empty until the first successful UpdateModel, and until then every settings lookup gives
    // null.
    std::map<std::string, std::shared_ptr<const ApplicationLayer::Partners::PartnerModel>> _partners;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
