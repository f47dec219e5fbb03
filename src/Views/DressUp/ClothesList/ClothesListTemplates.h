#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/ClothesList/ClothesItemView.h"
#include "Views/DressUp/ClothesList/ClothesView.h"

namespace Drapo::DressUp::Views::Clothes
{

// The clothes list in code: the clothes card (the base card with the dirty marks, the new mark
// and the partner button's place) and the list, a vertical recycling list of those cards under
// the owned / shop header, stretched over its parent.
class ClothesListTemplates
{
public:
    static constexpr float HeaderHeight = 90.0f;
    static constexpr float CardScale = 0.75f;

    static Platform::Engine::TypedTemplate<ClothesItemView> Card();
    static Platform::Engine::TypedTemplate<ClothesView> List();
};

} // namespace Drapo::DressUp::Views::Clothes
