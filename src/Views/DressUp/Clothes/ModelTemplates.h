#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/Clothes/CategoryMask.h"
#include "Views/DressUp/Clothes/DressupGirlView.h"
#include "Views/DressUp/Clothes/GirlCategoryItem.h"
#include "Views/DressUp/Clothes/GirlStickerItem.h"
#include "Views/DressUp/Clothes/GirlTattooItem.h"
#include "Views/DressUp/Clothes/GirlView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The dressed model's objects, made in code, every one on the "Girl" layer:
//
//   Girl                the root: GirlView and the body's SkinTone (and the screen's
//                       DressupGirlView in `DressupGirl`)
//     Model             `girlObject`, hidden until the first look is applied
//       Body            the body's renderer, at `BodySortingOrder`
//       Underwear Top, Underwear Bottom
//       Item Makeup     FullFront
//       Item Hair       FullFront, FullMid, FullBack
//       Clothes, Stickers, Tattoos   the containers of the pooled groups
//
// and the pooled groups and masks, which the pools installer binds in the "default" pool. The
// model's origin is the body's centre; the server places every picture relative to it.
class ModelTemplates
{
public:
    // The body's drawing layer. The server's layers are chosen around it: what lies behind the
    // body (long hair, the backs of clothes) below, the make-up, underwear and clothes above.
    static constexpr int BodySortingOrder = 10;

    static Platform::Engine::TypedTemplate<GirlView> Girl();
    // The model with the dress-up screen's view, which draws the edited look.
    static Platform::Engine::TypedTemplate<DressupGirlView> DressupGirl();

    static Platform::Engine::TypedTemplate<GirlCategoryItem> CategoryItem();
    static Platform::Engine::TypedTemplate<GirlStickerItem> StickerItem();
    static Platform::Engine::TypedTemplate<GirlTattooItem> TattooItem();
    static Platform::Engine::TypedTemplate<CategoryMask> Mask();
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
