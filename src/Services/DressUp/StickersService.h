/*
 * Declares the sticker service, which publishes ordered lists through one subject and also
 * receives its own remote settings. A call to one of the fetching methods replaces the current
 * list and the owned count; readers subscribe to the list but ask for the count. The settings
 * arrive apart from the lists: storing them changes the unlock level and publishes nothing.
 */
#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IStickersService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IUserStickersService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/BehaviorSubject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The sticker list (IStickersService): owned stickers first, new ones first within each part,
// each part keeping the given order otherwise. `FetchAll` and `UpdateFilteredModels` stay within
// the selected challenge's environment; a dress-code requirement's `Fetch` does not.
class StickersService final : public IStickersService
{
public:
    using Interfaces = Platform::DI::Interfaces<IStickersService, Drapo::Api::RemoteConfig::IRemoteConfig<StickersRemoteModel>>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<UserServices::IUserStickersService>,
                                             std::shared_ptr<Cache::ICacheService>,
                                             std::shared_ptr<UserServices::IChallengeEnvironmentService>>;
    using Sticker = std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StickerModel>;

    StickersService(std::shared_ptr<UserServices::IUserStickersService> userStickersService,
                    std::shared_ptr<Cache::ICacheService> cache,
                    std::shared_ptr<UserServices::IChallengeEnvironmentService> challengeEnvironment);

    Platform::Rx::Observable<ItemList<Shared::Models::Dressup::Bidirectional::StickerModel>>
    FilteredModels() const override
    {
        // The subject starts with null, so a subscriber that comes before the first fetch must
        // accept a null list.
        return _filteredModels.AsObservable();
    }
    // An empty span asks for the whole list, not for an empty one.
    void UpdateFilteredModels(std::span<const int> ids) override;
    void FetchAll() override;
    // Until the remote settings arrive the level is 0.
    int UnlockLevel() const override { return _model ? _model->ShowFromLevel : 0; }
    // Belongs to the list built last. It is a plain number with no notice of change, so read it
    // again when a new list comes.
    int OwnedCount() const override { return _ownedCount; }
    void Fetch(const Shared::Models::Dressup::Bidirectional::StickerFilterModel& filter) override;
    std::string RemoteConfigKey() const override { return "stickersModel"; }
    // Keeps a copy that replaces the former settings whole.
    void UpdateModel(const StickersRemoteModel& model) override { _model = model; }

private:
    // Not const, because it also sets _ownedCount; call it only for a list that is about to be
    // published.
    ItemList<Shared::Models::Dressup::Bidirectional::StickerModel> DisplayOrder(std::vector<Sticker> stickers);

    int _ownedCount = 0;
    std::shared_ptr<UserServices::IUserStickersService> _userStickersService;
    std::shared_ptr<Cache::ICacheService> _cache;
    std::shared_ptr<UserServices::IChallengeEnvironmentService> _challengeEnvironment;
    Platform::Rx::BehaviorSubject<ItemList<Shared::Models::Dressup::Bidirectional::StickerModel>> _filteredModels{nullptr};
    std::optional<StickersRemoteModel> _model;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
