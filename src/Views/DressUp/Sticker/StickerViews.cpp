/*
 * Drives the sticker cards and the caption of their list. A card's Show stores the model and sets
 * its fixed parts, and UpdateView then works out worn and owned from the services and passes both
 * to the button, the worn line and the cost. The list keeps a translation key rather than a text,
 * so a change of category or of language ends in the same Localize call.
 */
#include "Views/DressUp/Sticker/StickerViews.h"

#include "Api/DressUp/Filters/IFiltersService.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/RichText.h"
#include "Presenters/Shop/StickerShopItem.h"
#include "Services/Cache/UrlPathUtils.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
{

using Shared::Models::Dressup::Bidirectional::StickerModel;

void StickerItem::Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> userStickers)
{
    _userStickers = std::move(userStickers);
}

void StickerItem::Show(ItemPtr item)
{
    // A null item leaves the card on the sticker it had.
    if (!item)
        return;
    model = std::move(item);
    LoadIconImage(ApplicationLayer::API::UrlPathUtils::FormatStickerIconUrl(model->Id), model->Version);
    ShowInfoButton(false);
    ShowCostBlock(true);
    SetTopLabel(std::string());
    SetBottomLabel(Platform::Engine::RichText::Escape(model->Name.Get()));
}

void StickerItem::UpdateView()
{
    if (!model)
        return;
    const ItemPtr sticker = model;
    // Without its service a sticker counts as neither worn nor owned, so the card shows its price.
    const bool worn = _dressUpService && _dressUpService->IsWearingNow(*sticker);
    const bool owned = _userStickers && _userStickers->ItemOwned(*sticker);
    SetActive(newLabel, sticker->IsNew);
    SetBuyButton(std::make_shared<Presenters::Shop::StickerShopItem>(sticker), owned, worn, false);
    ShowLeftLine(worn);
    ShowItemCost(::Drapo::DressUpServices::ItemCostModel(*sticker), !owned);
}

bool StickerItem::CheckItemWorn(const Network::Data::Look& look, const StickerModel& sticker) const
{
    const auto& worn = look.Stickers();
    // Empty entries in the look's list are skipped, and the match is by Id, not by object.
    return std::any_of(worn.begin(), worn.end(), [&sticker](const auto& item) { return item && item->Id == sticker.Id; });
}

void StickersListBase::Construct(std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                                 std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _dressUpViewService = std::move(dressUpViewService);
    _localization = std::move(localization);
}

void StickersListBase::Start()
{
    BaseItemsView::Start();
    if (_dressUpViewService)
    {
        // The current category is applied directly, so the caption does not depend on the
        // subscription reporting it at once.
        ApplyCategory(_dressUpViewService->CategoryType());
        // The handler captures `this`, so the subscription is tied to the view's lifetime.
        _dressUpViewService->ActiveCategory().Subscribe([this](int category) { ApplyCategory(category); }).AddTo(*this);
    }
    if (_localization)
        _localization->LanguageHasChanged()
            .Subscribe(
                [this]
                {
                    Localize();
                    // The event expects a task from its handler; the work is already done, so a
                    // completed one is returned.
                    return Platform::Task<>::CompletedTask();
                })
            .AddTo(*this);
}

void StickersListBase::ApplyCategory(int category)
{
    // A category other than these two keeps the last key and caption: after -1 the list stays on
    // "UI/Dresscode" until the stickers category arrives.
    if (category == ApplicationLayer::DressUpServices::Filters::IFiltersService::StickersCategory)
        _cachedTerm = StickersTerm;
    else if (category == DressCodeCategory)
        _cachedTerm = DressCodeTerm;
    else
        return;
    Localize();
}

void StickersListBase::Localize()
{
    if (auto* header = panelHeader.Get(); header != nullptr && _localization)
        header->SetText(Platform::Engine::RichText::Escape(_localization->GetLocalization(_cachedTerm)));
}

void StickersView::OnEnable()
{
    // While there is no presenter the call is dropped, not kept for later.
    if (const auto& presenter = Presenter())
        presenter->OnEnable();
}

void StickersView::OnDisable()
{
    if (const auto& presenter = Presenter())
        presenter->OnDisable();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
