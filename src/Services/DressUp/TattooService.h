/*
 * Declares the tattoo service, whose fetching methods publish sorted lists through a replay
 * subject that holds one value. A subscriber that comes after a fetch therefore gets the latest
 * list at once, while one that comes earlier waits for the first. Ownership, player level and
 * challenge limits are read when a list is built, so a change in them shows only after another
 * fetch.
 */
#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/ITattooService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IUserProfile.h"
#include "Api/User/IUserTattoosService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/ReplaySubject.h"

#include <memory>
#include <vector>

namespace Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos
{

// The tattoo list (ITattooService): within the selected challenge's environment, tattoos of a
// collection only; tattoos of a collection the player's level has not unlocked last, then owned
// first, then by the collection's unlock level and by id. No null is published before a list.
class TattooService final : public ITattooService
{
public:
    using Interfaces = ::Platform::DI::Interfaces<ITattooService>;
    using Inject = ::Platform::DI::Constructor<std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserTattoosService>,
                                               std::shared_ptr<::Drapo::ApplicationLayer::Cache::ICacheService>,
                                               std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IChallengeEnvironmentService>,
                                               std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserProfile>>;
    using Tattoo = std::shared_ptr<const ::Drapo::Shared::Models::Dressup::Bidirectional::TattooModel>;
    using List = ::Drapo::ApplicationLayer::DressUpServices::ItemList<::Drapo::Shared::Models::Dressup::Bidirectional::TattooModel>;

    // The parameters follow the order of the types in Inject; change both together.
    TattooService(std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserTattoosService> userTattoosService,
                  std::shared_ptr<::Drapo::ApplicationLayer::Cache::ICacheService> cacheService,
                  std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IChallengeEnvironmentService> challengeEnvironment,
                  std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserProfile> userProfile);

    ::Platform::Rx::Observable<List> FilteredModels() const override { return _filteredItems.AsObservable(); }
    // An empty span asks for the whole list. Ids choose which tattoos appear, but their order does
    // not carry over, because the result is sorted.
    void UpdateFilteredModels(std::span<const int> ids) override;
    void FetchAll() override;

private:
    // Takes the vector by value because it erases from it and moves the pointers out. It publishes
    // nothing itself; the caller passes the result on.
    List Sorted(std::vector<Tattoo> tattoos) const;

    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserTattoosService> _userTattoosService;
    std::shared_ptr<::Drapo::ApplicationLayer::Cache::ICacheService> _cacheService;
    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IChallengeEnvironmentService> _challengeEnvironment;
    // Gives the level that decides which tattoos count as locked; a level equal to the
    // collection's unlock level is enough.
    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserProfile> _userProfile;
    ::Platform::Rx::ReplaySubject<List> _filteredItems{1};
};

} // namespace Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos
