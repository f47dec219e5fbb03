/*
 * Fills a skin tone's card in two steps: Show stores the model and sets what depends on it alone,
 * and UpdateView sets what changes with the worn look. UpdateView does nothing until Show has
 * stored a model.
 */
#include "Views/DressUp/Skin/SkinViews.h"

#include "Platform/Engine/RichText.h"
#include "Presenters/Shop/EmptyShopItem.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Skin
{

using Shared::Models::Dressup::Bidirectional::SkinToneResponse;

void SkinToneItem::Show(ItemPtr item)
{
    if (!item)
        return;
    // `item` is moved from here, so the lines below must read `model`.
    model = std::move(item);
    LoadIconImage(ApplicationLayer::API::UrlPathUtils::FormatSkinUrl(static_cast<int>(model->Id)), model->Version);
    ShowInfoButton(false);
    ShowCostBlock(false);
    SetTopLabel(std::string());
    SetBottomLabel(Platform::Engine::RichText::Escape(model->Name.Get()));
}

void SkinToneItem::UpdateView()
{
    if (!model)
        return;
    const bool worn = _dressUpService && _dressUpService->IsWearingNow(*model);
    // The tone is passed as owned, with an empty shop item in place of a priced one.
    SetBuyButton(std::make_shared<Presenters::Shop::EmptyShopItem>(), true, worn, false);
    ShowLeftLine(worn);
}

bool SkinToneItem::CheckItemWorn(const Network::Data::Look& look, const SkinToneResponse& skin) const
{
    return look.SkinTone() && look.SkinTone()->Id == skin.Id;
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Skin
