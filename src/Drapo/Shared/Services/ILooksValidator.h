#pragma once

#include "Drapo/Shared/Detail/Elements.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/IClothes.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerBase.h"
#include "Drapo/Shared/Services/FailedLooksValidationRules.h"

#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

namespace Drapo::Shared::Services
{

// Decides whether a set of clothes and stickers is a complete outfit: shoes, a covered top and a
// covered bottom (a whole-body item or a bodysuit covers both; a cardigan alone never covers the
// top), and no two stickers at one body location. Categories and sub-categories are found by
// their default (untranslated) names in the catalogue the validator was made over; a name the
// catalogue lacks matches no item, so validation never fails on it.
//
// The template takes any collection of clothes (records, or pointers to them, raw or smart; null
// elements are skipped) and calls the virtual operation, which fakes override. Implementations
// are immutable: any thread may call.
class ILooksValidator
{
public:
    virtual ~ILooksValidator() = default;

    virtual FailedLooksValidationRules
    IsLookValid(std::span<const Models::Dressup::Bidirectional::IClothes* const> clothes,
                std::span<const Models::Dressup::Bidirectional::StickerBase> stickers) const = 0;

    template <std::ranges::input_range R>
    requires(
        !std::is_convertible_v<const R&, std::span<const Models::Dressup::Bidirectional::IClothes* const>>)
        FailedLooksValidationRules
        IsLookValid(const R& clothes, std::span<const Models::Dressup::Bidirectional::StickerBase> stickers)
    const
    {
        std::vector<const Models::Dressup::Bidirectional::IClothes*> items;
        for (const auto& element : clothes)
            if (const auto* item = Shared::Detail::AddressOf(element))
                items.push_back(item);
        return IsLookValid(std::span<const Models::Dressup::Bidirectional::IClothes* const>(items), stickers);
    }
};

} // namespace Drapo::Shared::Services
