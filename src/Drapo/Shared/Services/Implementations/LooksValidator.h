#pragma once

#include "Drapo/Shared/Services/ILooksValidator.h"
#include "Drapo/Shared/Services/ILooksValidatorFactory.h"

#include <span>

namespace Drapo::Shared::Services::Implementations
{

// The outfit rules over one catalogue's categories (see ILooksValidator). An item is of a class
// by its category and sub-category:
//   shoes       "Shoes"
//   whole-body  "Dresses", "Jumpsuits", "Swim" in "One Pieces"
//   bottom      "Pants", "Skirts", "Shorts", "Swim" in "Bottom", "Underwear" in "Bottom"
//   top         "Tops", "Swim" in "Top", "Underwear" in "Top", "Sweaters" in any sub-category but
//               "Cardigan"
//   bodysuit    "Underwear" in "Bodysuit"
// Covering items never clear `ShoesMissing` or `SameLocationSticker`. Immutable after
// construction.
class LooksValidator final : public ILooksValidator
{
public:
    explicit LooksValidator(LooksValidatorCategories categories);

    using ILooksValidator::IsLookValid;
    FailedLooksValidationRules
    IsLookValid(std::span<const Models::Dressup::Bidirectional::IClothes* const> clothes,
                std::span<const Models::Dressup::Bidirectional::StickerBase> stickers) const override;

private:
    const LooksValidatorCategories _categories;
};

} // namespace Drapo::Shared::Services::Implementations
