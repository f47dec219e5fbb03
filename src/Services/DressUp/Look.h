#pragma once

// The one outfit record of the client: the look being edited in the dress-up scene, a look
// rebuilt from the looks saved on the device or from the server, the look of the player's
// profile and of a challenge card, and the look that checkout prices and submission sends.
//
// Ownership: the map of clothes, the two lists and the tuck set belong to the look; the items are
// the catalogue's records, shared by reference and never changed (several looks may point at the
// same records). A look handed to another component is shared, not copied: a caller that needs a
// snapshot makes a copy, whose containers are its own.
//
// Invariants: the look keeps only one, one clothes item per sub-category (adding replaces). The
// dress-up rules keep the others while a look is edited (one sticker and one tattoo per body
// location, no conflicting sub-categories, tucking only with a top and a tuckable bottom); looks
// rebuilt from stored or server data are taken as they come. Main thread only.

#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Platform/Text/OrderedMap.h"
#include "Services/DressUp/IItem.h"

#include <memory>
#include <set>
#include <vector>

namespace Network::Data
{

class Look : public IItem<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel>,
             public IItem<Drapo::Shared::Models::Dressup::Bidirectional::HairModel>,
             public IItem<Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse>,
             public IItem<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>,
             public IItem<Drapo::Shared::Models::Dressup::Bidirectional::TattooModel>
{
public:
    using ClothesPtr =
        std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel>;
    using MakeupPtr = std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel>;
    using HairPtr = std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::HairModel>;
    using SkinTonePtr =
        std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse>;
    using StickerPtr = std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>;
    using TattooPtr = std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::TattooModel>;

    // No clothes, stickers or tattoos, no make-up, hair or skin tone, nothing tucked.
    Look() = default;
    // The clothes put on in list order (a later item replaces an earlier one of its
    // sub-category); null elements are skipped.
    explicit Look(const std::vector<ClothesPtr>& clothes);
    // A copy: new containers with the same records.
    Look(const Look&) = default;
    Look& operator=(const Look&) = default;
    ~Look() override = default;

    // Clothes.

    // Puts the item on in its sub-category, replacing what was there; null does nothing.
    void Add(ClothesPtr item);
    // The item worn in that sub-category, or null.
    ClothesPtr GetByKey(int subType) const;
    bool Contains(int clothesID, int subCategoryId) const;
    // Empties the item's sub-category, whichever item it holds.
    void Remove(const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel& model);
    // Takes every clothes item off; stickers, tattoos, make-up, hair, skin tone and the tuck set
    // stay.
    void Clear();
    std::vector<int> GetIds() const;
    int Count() const { return static_cast<int>(_clothes.size()); }
    // The worn clothes, in the order their sub-categories were filled (a replacement keeps its
    // place).
    std::vector<ClothesPtr> Items() const;

    // Stickers and tattoos: lists in the order added, with no check of duplicates or locations
    // (null is skipped); `Remove` takes out every element of the same id.

    void Add(StickerPtr model) override;
    void Add(TattooPtr model) override;
    void Remove(const Drapo::Shared::Models::Dressup::Bidirectional::StickerModel& stickerModel);
    void Remove(const Drapo::Shared::Models::Dressup::Bidirectional::TattooModel& tattooModel);
    bool Wearing(const Drapo::Shared::Models::Dressup::Bidirectional::StickerModel& model) const override;
    bool Wearing(const Drapo::Shared::Models::Dressup::Bidirectional::TattooModel& model) const override;
    std::vector<int> GetStickersIds() const;
    std::vector<int> GetTattooIds() const;
    const std::vector<StickerPtr>& Stickers() const { return _stickers; }
    const std::vector<TattooPtr>& Tattoos() const { return _tattoos; }

    // Make-up, hair (a hair colour of a hair group) and skin tone: one slot each, possibly
    // empty. `Add` sets the slot as the setter does; `Wearing` is true when the slot holds an
    // item of the argument's id.

    void Add(MakeupPtr model) override;
    void Add(HairPtr model) override;
    void Add(SkinTonePtr model) override;
    bool Wearing(const Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel& makeUp) const override;
    bool Wearing(const Drapo::Shared::Models::Dressup::Bidirectional::HairModel& hair) const override;
    bool Wearing(const Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse& model) const override;
    const MakeupPtr& MakeUp() const { return _makeUp; }
    void SetMakeUp(MakeupPtr value) { _makeUp = std::move(value); }
    const HairPtr& Hair() const { return _hair; }
    void SetHair(HairPtr value) { _hair = std::move(value); }
    const SkinTonePtr& SkinTone() const { return _skinTone; }
    void SetSkinTone(SkinTonePtr value) { _skinTone = std::move(value); }

    // The ids of worn clothes drawn tucked in.
    const std::set<int>& TuckedClothesIds() const { return _tuckedClothesIds; }
    std::set<int>& TuckedClothesIds() { return _tuckedClothesIds; }
    void SetTuckedClothesIds(std::set<int> value) { _tuckedClothesIds = std::move(value); }
    bool IsTucked() const { return !_tuckedClothesIds.empty(); }

private:
    Platform::Text::OrderedMap<int, ClothesPtr> _clothes;
    std::vector<TattooPtr> _tattoos;
    std::vector<StickerPtr> _stickers;
    MakeupPtr _makeUp;
    HairPtr _hair;
    SkinTonePtr _skinTone;
    std::set<int> _tuckedClothesIds;
};

} // namespace Network::Data
