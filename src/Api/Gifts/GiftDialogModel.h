#pragma once

#include "Api/Gifts/GiftViewModel.h"

#include <optional>
#include <string>
#include <vector>

namespace Sources::Drapo::Gifts
{

// A colour as red, green, blue and alpha from 0 to 1.
struct GiftDialogColor
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// What one gift dialog shows: texts already localized by whoever builds the model, the level whose
// rewards these are (0 outside the level-up flow) and the gifts in the builder's order.
struct GiftDialogModel
{
    std::optional<GiftDialogColor> Color;
    std::string Header;
    std::string Body;
    int Level = 0;
    std::vector<ApplicationLayer::Gifts::GiftViewModel> Gifts;
};

} // namespace Sources::Drapo::Gifts
