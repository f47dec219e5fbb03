#pragma once

#include "Drapo/Shared/Detail/Elements.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ClothesFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"

#include <functional>
#include <ranges>
#include <utility>

namespace Drapo::ApplicationLayer::DressUpServices
{

// Matching catalogue items against the filter of a dress-code requirement. `Evaluate` is lazy: it
// filters as the caller walks it, over a sequence of records or of pointers to them (which must
// outlive the walk). `extra`, when given, is checked first.
class FilterExtensions
{
public:
    using ClothesPredicate = std::function<bool(const Shared::Models::Dressup::Bidirectional::ShortClothesModel&)>;
    using StickerPredicate = std::function<bool(const Shared::Models::Dressup::Bidirectional::StickerModel&)>;

    FilterExtensions() = delete;

    template <std::ranges::viewable_range R>
    static auto Evaluate(R&& items, Shared::Models::Dressup::Bidirectional::ClothesFilterModel filter,
                         ClothesPredicate extra = nullptr)
    {
        return std::forward<R>(items) |
               std::views::filter([filter = std::move(filter), extra = std::move(extra)](const auto& element)
                                  { return Matches(*Shared::Detail::AddressOf(element), filter, extra); });
    }

    template <std::ranges::viewable_range R>
    static auto Evaluate(R&& items, Shared::Models::Dressup::Bidirectional::StickerFilterModel filter,
                         StickerPredicate extra = nullptr)
    {
        return std::forward<R>(items) |
               std::views::filter([filter = std::move(filter), extra = std::move(extra)](const auto& element)
                                  { return Matches(*Shared::Detail::AddressOf(element), filter, extra); });
    }

    // The item passes `extra` (when given) and `SatisfiesFilter`.
    static bool Matches(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& item,
                        const Shared::Models::Dressup::Bidirectional::ClothesFilterModel& filter,
                        const ClothesPredicate& extra);
    // The sticker passes `extra` (when given), then each set part of the filter: its id among
    // `Ids` (no list counts as empty), its category, location and subject (0 included).
    static bool Matches(const Shared::Models::Dressup::Bidirectional::StickerModel& sticker,
                        const Shared::Models::Dressup::Bidirectional::StickerFilterModel& filter,
                        const StickerPredicate& extra);
};

} // namespace Drapo::ApplicationLayer::DressUpServices
