#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/DressUp/Animations/BaseAnimationComponent.h"
#include "Views/DressUp/Hair/HairViews.h"
#include "Views/DressUp/MakeUp/MakeUpViews.h"
#include "Views/DressUp/Skin/SkinViews.h"

#include <map>

namespace Drapo::DressUp::Views::Clothes
{

// The hair styles', hair colours', make-ups' and skin tones' lists and their cards, in code. Each
// list has a back button: the colours back to the styles, the others back to the category choice.
// `AddTo` also places the sticker list (StickerTemplates), the tattoo lists (TattooTemplates) and
// the wearing list (WearingTemplates).
class SelectorListsTemplates
{
public:
    static Platform::Engine::TypedTemplate<Hair::HairGroupItem> HairGroupCard();
    static Platform::Engine::TypedTemplate<Hair::HairColorItem> HairColorCard();
    static Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::MakeUp::MakeUpItem> MakeUpCard();
    static Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::Skin::SkinToneItem> SkinToneCard();

    static Platform::Engine::TypedTemplate<Hair::HairGroupView> HairGroups();
    static Platform::Engine::TypedTemplate<Hair::HairColorsView> HairColors();
    static Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::MakeUp::MakeUpBlockView> MakeUps();
    static Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::Skin::SkinTonesView> SkinTones();

    // Puts the four lists, the stickers', the tattoos' and the wearing list under `place` and gives each its row in a panel's view-type table:
    // shown for its own view type, hidden for every other type of the table.
    static void AddTo(Platform::Engine::RectTransform& place,
                      std::map<ApplicationLayer::UserServices::ViewType, PresentationLayer::Views::DressUp::Animations::AnimationItems>& modes);
};

} // namespace Drapo::DressUp::Views::Clothes
