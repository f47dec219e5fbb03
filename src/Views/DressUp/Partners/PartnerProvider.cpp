/*
 * Keeps the partner brands by name and carries out what a tap on a partner item calls for.
 * UpdateModel turns a received configuration into the map, GetPartnerName finds an item's brand
 * name through the cache, and GetPartnerModel joins the two, with the DefaultName entry as the
 * fallback. DoPartnerAction starts from that lookup and either opens the shop link directly or
 * starts the dialog without waiting for it. Since it reads the map at each tap, a new
 * configuration takes effect on the next one.
 */
#include "Views/DressUp/Partners/PartnerProvider.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Views/DressUp/Partners/PartnerDialog.h"
#include "Views/DressUp/Partners/PartnerLinks.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
{

using ApplicationLayer::Partners::PartnerAction;
using ApplicationLayer::Partners::PartnerConfig;
using ApplicationLayer::Partners::PartnerDialogModel;
using ApplicationLayer::Partners::PartnerModel;

PartnerProvider::PartnerProvider(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                                 std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
                                 std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                                 std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                 std::shared_ptr<ApplicationLayer::API::ApiProvider::IApiProviderService> apiProvider,
                                 std::shared_ptr<Platform::ILogger> logger)
    : _cacheService(std::move(cacheService)), _selectedChallenge(std::move(selectedChallenge)),
      _gameEvents(std::move(gameEvents)), _dialoguesSystem(std::move(dialoguesSystem)),
      _apiProvider(std::move(apiProvider)), _logger(std::move(logger))
{
}

void PartnerProvider::UpdateModel(const PartnerConfig& config)
{
    // Built apart and taken only when whole: a failing entry leaves the previous brands.
    std::map<std::string, std::shared_ptr<const PartnerModel>> partners;
    // Null Entries are no error: the empty map is still taken, which clears the brands, the
    // default included.
    if (!config.Entries.IsNull())
        for (const auto& entry : config.Entries.Get())
        {
            if (entry.PartnerName.IsNull())
                throw Platform::InvalidOperationException("A partner entry has no PartnerName.");
            const std::string& name = entry.PartnerName.Get();
            if (!entry.Model)
                throw Platform::InvalidOperationException("The partner \"" + name + "\" has no Model.");
            // emplace reports a name already present: with entries A, B, A the third throws, and
            // _partners has not been touched. The settings are copied, so the map does not depend
            // on the config's lifetime.
            if (!partners.emplace(name, std::make_shared<const PartnerModel>(*entry.Model)).second)
                throw Platform::ArgumentException("An item with the same key has already been added. Key: " + name);
        }
    _partners = std::move(partners);
}

std::optional<std::string> PartnerProvider::GetPartnerName(const Clothes& partnerClothes) const
{
    const auto brand = _cacheService->GetBrandById(partnerClothes.BrandId);
    if (!brand || brand->Name.IsNull())
        return std::nullopt;
    return brand->Name.Get();
}

std::shared_ptr<const PartnerModel> PartnerProvider::GetPartnerModel(const Clothes& partnerClothes) const
{
    if (const auto name = GetPartnerName(partnerClothes))
        if (const auto found = _partners.find(*name); found != _partners.end())
            return found->second;
    // Reached both for an item without a brand name and for a brand the configuration does not
    // list; with no default entry the result is null.
    const auto fallback = _partners.find(DefaultName);
    return fallback != _partners.end() ? fallback->second : nullptr;
}

void PartnerProvider::DoPartnerAction(std::shared_ptr<const Clothes> partnerClothes)
{
    if (!partnerClothes)
        return;
    auto settings = GetPartnerModel(*partnerClothes);
    if (!settings)
        return;
    // settings is copied and not moved, because the switch below still reads it.
    PartnerDialogModel model{std::move(partnerClothes), settings};
    switch (settings->PartnerAction)
    {
    case PartnerAction::Link:
        OpenLink(model);
        break;
    case PartnerAction::Dialog:
        // Not awaited, so this can return before the showing is done; failures are logged inside
        // the coroutine.
        OpenDefaultDialog(_dialoguesSystem, _logger, std::move(model)).Forget();
        break;
    default:
        _logger->LogWarning(PartnerLinks::LogTag, "The partner action " +
                                                      std::to_string(static_cast<int>(settings->PartnerAction)) +
                                                      " is not known; nothing is done.");
        break;
    }
}

void PartnerProvider::OpenLink(const PartnerDialogModel& model)
{
    const auto challenge = _selectedChallenge->SelectedChallenge();
    PartnerLinks::OpenShopLink(*_gameEvents, *_apiProvider, *_logger, challenge ? challenge->Id : 0,
                               model.ClothesModel->Id);
}

// Static, with its parameters by value: they live in the coroutine frame, so the wait needs
// neither the provider nor the caller's variables.
Platform::Task<> PartnerProvider::OpenDefaultDialog(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
                                                    std::shared_ptr<Platform::ILogger> logger, PartnerDialogModel model)
{
    // Nobody awaits this task, so an exception let through would reach no caller.
    try
    {
        Platform::Task<> shown = dialogs->Show<Dialogs::PartnerDialog>(std::move(model));
        co_await shown;
    }
    catch (...)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), std::current_exception(), DialogFailure);
    }
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
