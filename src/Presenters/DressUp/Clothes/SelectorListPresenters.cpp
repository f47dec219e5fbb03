/*
 * Drives four selector lists: hair styles, the colours of a style, make-ups and skin tones. The
 * first three subscribe in OnStart both to single-item changes, which redraw one card, and to
 * published lists, which replace the rows; skin tones are read once at start. Records pass through
 * Kept on their way to the view, with a rule that differs per list. A tap on a colour, make-up or
 * tone goes to the dress-up service, while a tap on a style asks the hair service for its colours
 * and switches the screen to them.
 */
#include "Presenters/DressUp/Clothes/SelectorListPresenters.h"

#include <set>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

using Shared::Models::Dressup::Bidirectional::HairGroupModel;
using Shared::Models::Dressup::Bidirectional::HairModel;
using Shared::Models::Dressup::Bidirectional::MakeupModel;
using Shared::Models::Dressup::Bidirectional::SkinTone;
using Shared::Models::Dressup::Bidirectional::SkinToneResponse;

namespace
{

// The records of `list` that `keep` accepts, in order.
template <typename T, typename TKeep>
std::shared_ptr<const std::vector<std::shared_ptr<const T>>> Kept(const std::vector<std::shared_ptr<const T>>& list, TKeep keep)
{
    // The result is never null: if no record is accepted it is an empty vector. The difference
    // matters because the views ignore a null list, while an empty one is still a new list to
    // show. The records themselves are shared with the source list, not copied.
    auto kept = std::make_shared<std::vector<std::shared_ptr<const T>>>();
    // Null records are dropped before `keep` runs, so the rules passed in can take a reference and
    // need no check of their own.
    for (const auto& item : list)
        if (item && keep(*item))
            kept->push_back(item);
    return kept;
}

} // namespace

HairGroupBlockPresenter::HairGroupBlockPresenter(IHairGroupBlockView* view,
                                                 std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> hairService,
                                                 std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                                                 std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                                                 std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile)
    : BaseCardPresenter(view), _hairService(std::move(hairService)), _notifier(std::move(notifier)),
      _dressUpViewService(std::move(dressUpViewService)), _userProfile(std::move(userProfile))
{
}

void HairGroupBlockPresenter::OnStart()
{
    _notifier->HairGroupUpdated().Subscribe([this](int id) { View->UpdateItem(id); }).AddTo(*this);
    // A new level can change the lock of many styles at once, so all cards are refreshed instead
    // of one by id. The level itself is not read here.
    _userProfile->LevelChanged().Subscribe([this](const ApplicationLayer::UserServices::LevelChange&) { View->UpdateAll(); }).AddTo(*this);
    _hairService->FilteredItems()
        .Subscribe(
            [this](const ApplicationLayer::DressUpServices::ItemList<HairGroupModel>& list)
            {
                // A null list leaves the present rows and the owned index as they are.
                if (!list)
                    return;
                // Made anew for each published list, so ids shown from an earlier list do not
                // block the same ids now. The rule below may hold it by reference because Kept has
                // finished with the rule when it returns.
                std::set<int> listed;
                // Shows each style id once, at its first visible record: ids 4, 7, 4 give 4, 7.
                // The hidden test comes first, so a hidden record does not use up its id, and a
                // visible record with the same id further on is still shown. Unlike colours and
                // make-ups, a hidden style is left out even if it is owned.
                View->ShowItems(Kept(*list, [&listed](const HairGroupModel& group)
                                     { return !group.IsHidden && listed.insert(group.Id).second; }));
                // Follows ShowItems, so the index is set for the rows just handed over.
                View->SetOwnedIndex(_hairService->OwnedCount());
            })
        .AddTo(*this);
}

void HairGroupBlockPresenter::OnItemClick(std::shared_ptr<const HairGroup> group)
{
    // The colours are requested before the screen switches to them. `group` is moved into the call
    // and must not be used after it.
    _hairService->FetchColors(std::move(group));
    _dressUpViewService->ChangeViewType(ApplicationLayer::UserServices::ViewType::HairColor);
}

HairColorPresenter::HairColorPresenter(IHairColorView* view, std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                                       std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> hairService,
                                       std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                       std::shared_ptr<ApplicationLayer::UserServices::IUserHairService> userHairService)
    : BaseCardPresenter(view), _notifier(std::move(notifier)), _hairService(std::move(hairService)),
      _dressUpService(std::move(dressUpService)), _userHairService(std::move(userHairService))
{
}

void HairColorPresenter::OnStart()
{
    _notifier->HairColorUpdated().Subscribe([this](int id) { View->UpdateItem(id); }).AddTo(*this);
    // The rows come from the hair service's colour stream, not from the tapped style, so this
    // presenter needs no link to HairGroupBlockPresenter.
    _hairService->Colors()
        .Subscribe(
            [this](const ApplicationLayer::DressUpServices::ItemList<HairModel>& list)
            {
                if (!list)
                    return;
                // Ownership is asked only for hidden colours, as a visible one is accepted at
                // once. With three colours, two hidden and one of those owned, two are shown.
                View->ShowItems(Kept(*list, [this](const HairModel& hair)
                                     { return !hair.IsHidden || _userHairService->ItemOwned(hair); }));
            })
        .AddTo(*this);
}

void HairColorPresenter::OnItemClick(std::shared_ptr<const Hair> hair)
{
    // Only passes the colour on; the card is redrawn when the notifier reports its id.
    _dressUpService->Wear(std::move(hair));
}

MakeUpBlockPresenter::MakeUpBlockPresenter(IMakeUpBlockView* view,
                                           std::shared_ptr<ApplicationLayer::DressUpServices::IMakeUpService> makeUpService,
                                           std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                                           std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                           std::shared_ptr<ApplicationLayer::UserServices::IUserMakeUpService> userMakeUpService)
    : BaseCardPresenter(view), _makeUpService(std::move(makeUpService)), _notifier(std::move(notifier)),
      _dressUpService(std::move(dressUpService)), _userMakeUpService(std::move(userMakeUpService))
{
}

void MakeUpBlockPresenter::OnStart()
{
    _notifier->MakeUpUpdated().Subscribe([this](int id) { View->UpdateItem(id); }).AddTo(*this);
    _makeUpService->FilteredItems()
        .Subscribe(
            [this](const ApplicationLayer::DressUpServices::ItemList<MakeupModel>& list)
            {
                if (!list)
                    return;
                // A hidden make-up stays in the list if the player owns it, so hiding one from the
                // catalogue does not take it from its owners.
                View->ShowItems(Kept(*list, [this](const MakeupModel& makeUp)
                                     { return !makeUp.IsHidden || _userMakeUpService->ItemOwned(makeUp); }));
                View->SetOwnedIndex(_makeUpService->OwnedCount());
            })
        .AddTo(*this);
}

void MakeUpBlockPresenter::OnItemClick(std::shared_ptr<const MakeUp> makeUp)
{
    _dressUpService->Wear(std::move(makeUp));
}

SkinPresenter::SkinPresenter(ISkinView* view, std::shared_ptr<ApplicationLayer::Cache::ISkinService> skinService,
                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier)
    : BaseCardPresenter(view), _skinService(std::move(skinService)), _dressUpService(std::move(dressUpService)),
      _notifier(std::move(notifier))
{
}

void SkinPresenter::OnStart()
{
    // UpdateItem takes an int, so the tone's enum value serves as the card's id.
    _notifier->SkinToneChanged().Subscribe([this](SkinTone tone) { View->UpdateItem(static_cast<int>(tone)); }).AddTo(*this);
    // No tones (a catalogue without any): nothing to show.
    const auto skins = _skinService->Skins();
    // The tones are read here once and not subscribed to; later notices only redraw cards. The
    // rule accepts every record, so Kept serves just to drop null ones.
    if (!skins.empty())
        View->ShowItems(Kept(skins, [](const SkinToneResponse&) { return true; }));
}

void SkinPresenter::OnItemClick(std::shared_ptr<const Skin> skin)
{
    _dressUpService->Wear(std::move(skin));
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
