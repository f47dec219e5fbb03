/*
 * Keeps the wearing button's caption and the list of worn cards in step with the current look.
 * Neither presenter stores the look; each asks the dress-up service for it again when it redraws.
 * The two do not call each other: a tap on the button sets the view type in the shared view
 * service, and the list rebuilds when that service reports `Wearing`. Card taps go to the dress-up
 * service, and single cards are redrawn from the notifier's events.
 */
#include "Presenters/DressUp/Wearing/WearingPresenters.h"

#include "Framework/Core/Extensions/AsyncEvent.h"

#include <algorithm>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::DressUp::Wearing
{

using ApplicationLayer::UserServices::ViewType;
using Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Shared::Models::Dressup::Bidirectional::StickerModel;
using Shared::Models::Dressup::Bidirectional::TattooModel;

WearingButtonPresenter::WearingButtonPresenter(IWearingButtonView* view, std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                               std::shared_ptr<::Framework::Device::IVibrationService> vibration,
                                               std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                                               std::shared_ptr<Api::Localization::ILocalization> localization)
    : BasePresenter(view), _dressUpService(std::move(dressUpService)), _vibration(std::move(vibration)),
      _dressUpViewService(std::move(dressUpViewService)), _localization(std::move(localization))
{
}

// Adds up the three kinds, so a look with 3 clothes, 1 sticker and 2 tattoos gives 6. A missing
// look counts as 0, which lets UpdateCaption pass the raw pointer unchecked.
int WearingButtonPresenter::Count(const Network::Data::Look* look)
{
    if (look == nullptr)
        return 0;
    return look->Count() + static_cast<int>(look->Stickers().size()) + static_cast<int>(look->Tattoos().size());
}

void WearingButtonPresenter::OnStart()
{
    View->OnClick()
        .Subscribe(
            [this](Platform::Unit)
            {
                // The vibration service may be null, and the tap then only changes the view; the
                // other services are used unchecked and must be set.
                if (_vibration)
                    _vibration->LightTouch();
                _dressUpViewService->ChangeViewType(ViewType::Wearing);
            })
        .AddTo(*this);
    _dressUpService->LookModelsUpdated()
        .Subscribe(
            [this](const ::Drapo::DressUpServices::IDressUpService::LookPtr& look)
            {
                // The view takes the look from the event, but UpdateCaption reads CurrentLook, so
                // the two agree only if the service has stored the new look before raising this.
                View->OnLookUpdated(look);
                UpdateCaption();
            })
        .AddTo(*this);
    _dressUpViewService->ViewTypeChanged()
        .Subscribe(
            [this](ViewType)
            {
                // This event carries no look, so the current one is fetched. The new view type is
                // ignored: entering and leaving the list both redraw the button.
                View->OnLookUpdated(_dressUpService->CurrentLook());
                UpdateCaption();
            })
        .AddTo(*this);
    _localization->LanguageHasChanged()
        .Subscribe(
            [this]
            {
                UpdateCaption();
                // The language event expects a task from its handler; the caption is already set
                // by now, so a finished one is returned.
                return Platform::Task<>::CompletedTask();
            })
        .AddTo(*this);
    // The first drawing, so that the button does not wait for an event to get its caption and
    // state.
    UpdateCaption();
    View->OnLookUpdated(_dressUpService->CurrentLook());
}

void WearingButtonPresenter::UpdateCaption()
{
    std::string caption = _localization->GetLocalization("UI/Wearing");
    // With a localized text of "Wearing", a count of 6 gives "Wearing (6)" and a count of 0 leaves
    // "Wearing".
    if (const int count = Count(_dressUpService->CurrentLook().get()); count > 0)
        caption += " (" + std::to_string(count) + ")";
    View->SetLocalization(caption);
}

WearingPresenter::WearingPresenter(IWearingItemsView* view, std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                                   std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> clothesService,
                                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                   std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier)
    : BasePresenter(view), _dressUpViewService(std::move(dressUpViewService)), _clothesService(std::move(clothesService)),
      _dressUpService(std::move(dressUpService)), _notifier(std::move(notifier))
{
}

void WearingPresenter::OnStart()
{
    _dressUpViewService->ViewTypeChanged()
        .Subscribe(
            [this](ViewType viewType)
            {
                if (viewType == ViewType::Wearing)
                    ShowCurrentLook();
            })
        .AddTo(*this);
    // These three events redraw one card by its id and do not sort again, so cards keep their
    // places while the list is open even when an item's dirty state changes.
    _notifier->ItemUpdated().Subscribe([this](int id) { View->UpdateWearingView(id, WearingCategory::Clothes); }).AddTo(*this);
    _notifier->StickerUpdated().Subscribe([this](int id) { View->UpdateWearingView(id, WearingCategory::Stickers); }).AddTo(*this);
    _notifier->TattooUpdated().Subscribe([this](int id) { View->UpdateWearingView(id, WearingCategory::Tattoo); }).AddTo(*this);
    // Covers a start with the list's view type already set, when no change may follow to trigger
    // the first fill.
    if (_dressUpViewService->GetViewType() == ViewType::Wearing)
        ShowCurrentLook();
}

void WearingPresenter::ShowCurrentLook()
{
    const auto look = _dressUpService->CurrentLook();
    // Local copies, so the erasing and sorting below leave the look itself untouched. Without a
    // look they stay empty, and ShowItems still runs with three empty lists.
    IWearingItemsView::Items<ShortClothesModel> clothes;
    IWearingItemsView::Items<StickerModel> stickers;
    IWearingItemsView::Items<TattooModel> tattoos;
    if (look)
    {
        clothes = look->Items();
        stickers = look->Stickers();
        tattoos = look->Tattoos();
    }
    // Dirty first; the look's order otherwise. Stickers and tattoos are asked by their ids in the
    // clothes' dirty set.
    const auto dirtyFirst = [this](auto& items)
    {
        // Left goes first only when it is dirty and right is not; any other pair ties, and the
        // stable sort keeps its order. Clean A, dirty B, clean C, dirty D becomes B, D, A, C.
        std::stable_sort(items.begin(), items.end(),
                         [this](const auto& left, const auto& right)
                         { return _clothesService->ItemDirty(left->Id) && !_clothesService->ItemDirty(right->Id); });
    };
    // Null entries must go before the sorts, since the comparisons and the loops below dereference
    // every element.
    std::erase(clothes, nullptr);
    std::erase(stickers, nullptr);
    std::erase(tattoos, nullptr);
    // Clothes are asked by model rather than by id, so they cannot share the helper above.
    std::stable_sort(clothes.begin(), clothes.end(),
                     [this](const auto& left, const auto& right)
                     { return _clothesService->ItemDirty(*left) && !_clothesService->ItemDirty(*right); });
    dirtyFirst(stickers);
    dirtyFirst(tattoos);
    View->ShowItems(clothes, stickers, tattoos);
    // The cards are refreshed one by one only after ShowItems has handed the view the items that
    // these ids belong to.
    for (const auto& item : clothes)
        View->UpdateWearingView(item->Id, WearingCategory::Clothes);
    for (const auto& item : stickers)
        View->UpdateWearingView(item->Id, WearingCategory::Stickers);
    for (const auto& item : tattoos)
        View->UpdateWearingView(item->Id, WearingCategory::Tattoo);
}

// The three overloads differ only in the model type, which selects the matching Wear. Nothing is
// redrawn here; a card changes when the notifier reports its id.
void WearingPresenter::OnWearingViewClick(std::shared_ptr<const ShortClothesModel> clothes)
{
    _dressUpService->Wear(std::move(clothes));
}

void WearingPresenter::OnWearingViewClick(std::shared_ptr<const StickerModel> sticker)
{
    _dressUpService->Wear(std::move(sticker));
}

void WearingPresenter::OnWearingViewClick(std::shared_ptr<const TattooModel> tattoo)
{
    _dressUpService->Wear(std::move(tattoo));
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Wearing
