#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Services/DressUp/Look.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::Wearing
{

// The kind of a row of the wearing list.
enum class WearingCategory : int32_t
{
    Clothes = 0,
    Stickers = 1,
    Tattoo = 2,
};

// The clothes panel's button that opens the wearing list and counts what it would list.
class IWearingButtonView
{
public:
    virtual ~IWearingButtonView() = default;

    virtual Platform::Rx::Observable<Platform::Unit> OnClick() const = 0;
    virtual void OnLookUpdated(const std::shared_ptr<const Network::Data::Look>& look) = 0;
    virtual void SetLocalization(const std::string& localizedText) = 0;
};

// The wearing list: the look's clothes, stickers and tattoos as cards of their own lists.
class IWearingItemsView
{
public:
    template <typename T> using Items = std::vector<std::shared_ptr<const T>>;

    virtual ~IWearingItemsView() = default;

    // Redraws the card of that item, if listed.
    virtual void UpdateWearingView(int id, WearingCategory wearingCategory) = 0;
    virtual void ShowItems(Items<Shared::Models::Dressup::Bidirectional::ShortClothesModel> clothes,
                           Items<Shared::Models::Dressup::Bidirectional::StickerModel> stickers,
                           Items<Shared::Models::Dressup::Bidirectional::TattooModel> tattoos) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Wearing
