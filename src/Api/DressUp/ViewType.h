#pragma once

#include <cstdint>

namespace Drapo::ApplicationLayer::UserServices
{

// The one view state of the dress-up screen: which of its panels is shown.
enum class ViewType : int32_t
{
    DressUp = 0,
    FullGirlLook = 1,
    Submit = 2,
    DressCode = 3,
    MakeUp = 4,
    HairGroup = 5,
    HairColor = 6,
    CategorySelect = 7,
    Wearing = 8,
    SkinTones = 9,
    Sticker = 10,
    Filter = 11,
    TattooCollections = 12,
    Tattoos = 13,
    FilteredTattoos = 14,
    CategoryBlockerByLevelSelect = 15,
    FlashSale = 16,
    // Never a state: a hint's way of saying "stay on the current view".
    None = 17,
};

} // namespace Drapo::ApplicationLayer::UserServices
