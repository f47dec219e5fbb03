/*
 * Runs the tattoo part of the dress-up screen in three steps: the bar entry, the collections and
 * the tattoos. The entry opens the collections; a tap on a collection switches the view and stores
 * its tattoo ids in the filter service under the tattoos category. The tattoo list reads that
 * shared filter state, asks the tattoo service for matching models and shows what comes back. The
 * filter service is thus the link between the collection and tattoo presenters, which do not know
 * each other.
 */
#include "Presenters/DressUp/Tattoos/TattooPresenters.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::Tattoos
{

using ApplicationLayer::DressUpServices::Filters::IFiltersService;
using ApplicationLayer::UserServices::LevelChange;
using ApplicationLayer::UserServices::ViewType;
using Shared::Models::Dressup::Bidirectional::TattooCollectionModel;
using Shared::Models::Dressup::Bidirectional::TattooModel;

TattooCollectionsPresenter::TattooCollectionsPresenter(
    ITattooCollectionsView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
    std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filters,
    std::shared_ptr<ApplicationLayer::UserServices::IChallengeEnvironmentService> environment)
    : BaseCardPresenter(view), _cache(std::move(cache)), _userProfile(std::move(userProfile)),
      _dressUpViewService(std::move(dressUpViewService)), _filters(std::move(filters)), _environment(std::move(environment))
{
}

void TattooCollectionsPresenter::OnStart()
{
    UpdateTattooCollections();
    // A new level alters neither which collections are offered nor their order, so the cards are
    // refreshed without rebuilding the list.
    _userProfile->LevelChanged().Subscribe([this](const LevelChange&) { View->UpdateAll(); }).AddTo(*this);
}

// Rebuilds the list because the challenge or the catalogue may have changed while it was disabled.
void TattooCollectionsPresenter::OnEnable()
{
    if (!HasEnded())
        UpdateTattooCollections();
}

void TattooCollectionsPresenter::UpdateTattooCollections()
{
    // A challenge whose environment lists tattoos offers only the collections holding them (an
    // empty list: none); ids the catalogue lacks hold nothing.
    std::optional<std::set<int>> offered;
    // No value in the optional means no restriction, while an empty set means that nothing is
    // offered. With tattoo ids 4 and 9, where 4 belongs to collection 2 and 9 is unknown, the set
    // is {2}.
    if (const auto contents = _environment->CurrentChallengeContents(); contents && !contents->TattooIds.IsNull())
    {
        offered.emplace();
        for (int id : contents->TattooIds.Get())
            if (const auto collection = _cache->GetTattooCollectionForTattooId(id))
                offered->insert(collection->Id);
    }
    const auto collections = _cache->TattooCollections();
    // No collections at all (a catalogue not loaded yet reads so): the list stays as it was.
    if (collections.empty())
    {
        View->ShowItems(nullptr);
        return;
    }
    // When the catalogue has collections but none is offered, the view gets an empty vector and
    // not nullptr, which keeps this case apart from the one above.
    auto shown = std::make_shared<std::vector<std::shared_ptr<const TattooCollectionModel>>>();
    // Empty entries must be dropped here, since the sort below dereferences every element.
    for (const auto& collection : collections)
        if (collection && (!offered || offered->contains(collection->Id)))
            shown->push_back(collection);
    // Stable, so collections with equal levels keep their catalogue order: levels 5, 1, 5 become
    // 1, 5, 5 with the two fives in their former order.
    std::stable_sort(shown->begin(), shown->end(),
                     [](const auto& left, const auto& right) { return left->UnlocksAtLevel < right->UnlocksAtLevel; });
    View->ShowItems(std::move(shown));
}

void TattooCollectionsPresenter::OnItemClick(std::shared_ptr<const Collection> collection)
{
    if (!collection)
        return;
    _dressUpViewService->ChangeViewType(ViewType::Tattoos);
    std::vector<int> ids;
    // A collection without a tattoo list yields an empty id list, and the filter is still set.
    if (!collection->Tattoos.IsNull())
        for (const auto& tattoo : collection->Tattoos.Get())
            ids.push_back(tattoo.Id);
    // The category must be the one ApplyFilter checks, otherwise the tattoo list would ignore
    // these ids and fetch everything.
    _filters->SetFounded({}, std::move(ids), IFiltersService::TattoosCategory);
}

TattoosPresenter::TattoosPresenter(ITattoosView* view,
                                   std::shared_ptr<::Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::ITattooService> tattoos,
                                   std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                                   std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> userTattoos,
                                   std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                   std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filters)
    : BaseCardPresenter(view), _tattoos(std::move(tattoos)), _userProfile(std::move(userProfile)), _userTattoos(std::move(userTattoos)),
      _notifier(std::move(notifier)), _dressUpService(std::move(dressUpService)), _filters(std::move(filters))
{
}

void TattoosPresenter::OnStart()
{
    _notifier->TattooUpdated().Subscribe([this](int id) { View->UpdateItem(id); }).AddTo(*this);
    // Redraws all cards because a level change names no single tattoo; the rows themselves stay.
    _userProfile->LevelChanged().Subscribe([this](const LevelChange&) { View->UpdateAll(); }).AddTo(*this);
    ApplyFilter();
    _tattoos->FilteredModels()
        .Subscribe(
            [this](const ApplicationLayer::DressUpServices::ItemList<Tattoo>& list)
            {
                // No list means there is nothing to show yet, so the current rows stay.
                if (!list)
                    return;
                auto shown = std::make_shared<std::vector<std::shared_ptr<const Tattoo>>>();
                // Counts owned tattoos among the shown rows only. For owned, owned and hidden,
                // hidden and not owned, then for sale, three rows are shown and the count is 2,
                // which is also the index of the first one for sale. This holds only if the list
                // arrives with owned tattoos first, as nothing here sorts it.
                int owned = 0;
                for (const auto& tattoo : *list)
                {
                    if (!tattoo)
                        continue;
                    const bool isOwned = _userTattoos->ItemOwned(*tattoo);
                    if (tattoo->IsHidden && !isOwned)
                        continue;
                    owned += isOwned ? 1 : 0;
                    shown->push_back(tattoo);
                }
                View->ShowItems(std::move(shown));
                View->SetOwnedIndex(owned);
            })
        .AddTo(*this);
    // The list is enabled before its presenter exists: this stands for that first enabling.
    Subscribe();
}

// The filter subscription lives in _disposable and not in the presenter's own handles, so it is
// ended here.
void TattoosPresenter::OnDestroy()
{
    OnDisable();
}

void TattoosPresenter::OnEnable()
{
    if (HasEnded())
        return;
    // Filter changes are not heard while the list is disabled, so the current filter state is
    // applied before listening again.
    ApplyFilter();
    Subscribe();
}

void TattoosPresenter::OnDisable()
{
    // Swapping in the empty handle first makes repeated calls harmless, including the one from
    // OnDestroy after a disabling.
    auto handler = std::exchange(_disposable, Platform::Disposable::Empty());
    handler.Dispose();
}

// Replaces the earlier subscription, so one filter change runs ApplyFilter once even after several
// enablings.
void TattoosPresenter::Subscribe()
{
    _disposable.Dispose();
    _disposable = _filters->Changed().Subscribe([this](Platform::Unit) { ApplyFilter(); });
}

void TattoosPresenter::ApplyFilter()
{
    // The filter service holds one result for whichever category was filtered last. Ids found for
    // another category, such as stickers, do not refer to tattoos, so in that case the full list
    // is fetched.
    if (_filters->CategoryId() == IFiltersService::TattoosCategory)
        _tattoos->UpdateFilteredModels(_filters->FoundedItems());
    else
        _tattoos->FetchAll();
}

// Only passes the tattoo on; the card is redrawn when the notifier reports a tattoo update.
void TattoosPresenter::OnItemClick(std::shared_ptr<const Tattoo> tattoo)
{
    _dressUpService->Wear(std::move(tattoo));
}

TattooSelectorPresenter::TattooSelectorPresenter(Stickers::ISelectorItemView* view,
                                                 std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                                                 std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                                                 std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache)
    : BasePresenter(view), _dressUpViewService(std::move(dressUpViewService)), _userProfile(std::move(userProfile)),
      _cache(std::move(cache))
{
}

// Finds the lowest level at which a collection unlocks, since one open collection is enough to
// open the entry. Levels 7, 3 and 5 give 3; with no collections the result is 0.
int TattooSelectorPresenter::GetUnlockLevel() const
{
    // Starts without a value because a starting 0 would be lower than every positive level and
    // would always win.
    std::optional<int> lowest;
    for (const auto& collection : _cache->TattooCollections())
        if (collection && (!lowest || collection->UnlocksAtLevel < *lowest))
            lowest = collection->UnlocksAtLevel;
    return lowest.value_or(0);
}

void TattooSelectorPresenter::OnStart()
{
    if (GetUnlockLevel() == 0)
        View->DisableState();
    SetState(_userProfile->Level());
    // The unlock level is worked out from the catalogue again at each change, so collections
    // loaded after the start are taken into account.
    _userProfile->LevelChanged()
        .Subscribe(
            [this](const LevelChange& change)
            {
                if (GetUnlockLevel() != 0)
                    SetState(change.Level);
            })
        .AddTo(*this);
}

void TattooSelectorPresenter::OnSelected()
{
    // No fetch is needed first: TattooCollectionsPresenter rebuilds its list when it is started or
    // enabled.
    _dressUpViewService->ChangeToTattooCollections();
}

void TattooSelectorPresenter::SetState(int level)
{
    const int unlockLevel = GetUnlockLevel();
    // Reaching the level is enough: with a lowest level of 3, level 2 is locked with a 3 on the
    // badge and level 3 is unlocked.
    if (level < unlockLevel)
        View->SetLockState(unlockLevel);
    else
        View->SetUnlockState();
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Tattoos
