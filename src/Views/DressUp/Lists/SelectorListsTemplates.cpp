/*
 * Defines the cards and lists for hair styles, hair colours, make-ups and skin tones as thin
 * settings over `ItemListTemplates`, then assembles the selector panel from them. Each list
 * function pairs its own card with a view, a recycling list and a header. `AddTo` instantiates
 * these lists and the sticker, tattoo and wearing ones under one parent, and enters each into the
 * table that says what a view type shows and hides.
 */
#include "Views/DressUp/Lists/SelectorListsTemplates.h"

#include "Platform/Engine/Object.h"
#include "Views/DressUp/Animations/AnimationComponents.h"
#include "Views/DressUp/Lists/ItemListTemplates.h"
#include "Views/DressUp/Sticker/StickerTemplates.h"
#include "Views/DressUp/Tattoos/TattooTemplates.h"
#include "Views/DressUp/Wearing/WearingTemplates.h"

#include <algorithm>
#include <initializer_list>

namespace Drapo::DressUp::Views::Clothes
{

using namespace Platform::Engine;
using ApplicationLayer::UserServices::ViewType;
namespace MakeUpViews = PresentationLayer::Views::DressUp::Views::Clothes::MakeUp;
namespace SkinViews = PresentationLayer::Views::DressUp::Views::Clothes::Skin;
using Scale = ItemListTemplates;

TypedTemplate<Hair::HairGroupItem> SelectorListsTemplates::HairGroupCard()
{
    // `Scale` is here the alias of the class `ItemListTemplates`, not its method. The factor has
    // to be the one `SampleRect` uses, since the rows are laid out from the sample: a different
    // one would leave gaps or make cards overlap.
    return ItemListTemplates::Card<Hair::HairGroupItem>("HairGroupItem", Scale::CardScale);
}

TypedTemplate<Hair::HairColorItem> SelectorListsTemplates::HairColorCard()
{
    return ItemListTemplates::Card<Hair::HairColorItem>("HairColorItem", Scale::CardScale);
}

TypedTemplate<MakeUpViews::MakeUpItem> SelectorListsTemplates::MakeUpCard()
{
    return ItemListTemplates::Card<MakeUpViews::MakeUpItem>("MakeUpItem", Scale::CardScale);
}

TypedTemplate<SkinViews::SkinToneItem> SelectorListsTemplates::SkinToneCard()
{
    return ItemListTemplates::Card<SkinViews::SkinToneItem>("SkinToneItem", Scale::CardScale);
}

TypedTemplate<Hair::HairGroupView> SelectorListsTemplates::HairGroups()
{
    // With `ownedAndShop` set, the header gets both section buttons, and `List` hands them to the
    // view.
    return ItemListTemplates::List<Hair::HairGroupView, Hair::HairGroupRecyclingListView>(
        "HairGroups", HairGroupCard(), {.caption = "Hair", .back = ViewType::CategorySelect, .ownedAndShop = true});
}

TypedTemplate<Hair::HairColorsView> SelectorListsTemplates::HairColors()
{
    // `ownedAndShop` stays false, so `BuildHeader` makes no section buttons and the header holds
    // just the caption and the way back to the styles.
    return ItemListTemplates::List<Hair::HairColorsView, Hair::HairColorRecyclingListView>(
        "HairColors", HairColorCard(), {.caption = "Colour", .back = ViewType::HairGroup});
}

TypedTemplate<MakeUpViews::MakeUpBlockView> SelectorListsTemplates::MakeUps()
{
    return ItemListTemplates::List<MakeUpViews::MakeUpBlockView, MakeUpViews::MakeUpRecyclingListView>(
        "MakeUps", MakeUpCard(), {.caption = "Make-up", .back = ViewType::CategorySelect, .ownedAndShop = true});
}

TypedTemplate<SkinViews::SkinTonesView> SelectorListsTemplates::SkinTones()
{
    return ItemListTemplates::List<SkinViews::SkinTonesView, SkinViews::SkinToneRecyclingListView>(
        "SkinTones", SkinToneCard(), {.caption = "Skin", .back = ViewType::CategorySelect});
}

// Rows already in `modes` are kept and also hide these lists, but a row the caller adds afterwards
// knows nothing of them. A second call on the same table would create and register another set of
// lists.
void SelectorListsTemplates::AddTo(RectTransform& place,
                                   std::map<ViewType, PresentationLayer::Views::DressUp::Animations::AnimationItems>& modes)
{
    using PresentationLayer::Views::DressUp::Animations::BaseAnimationComponent;
    using PresentationLayer::Views::DressUp::Animations::DisableAnimationComponent;
    // Gives the list one animation component and puts that same component into every row, under
    // `show` for the list's own types and under `hide` elsewhere. The make-up list, for example,
    // is shown by the `MakeUp` row and hidden by the `HairGroup` row. A type in `own` that has no
    // row would get no `show` entry, so the rows must exist before the first call.
    const auto add = [&](Component& list, std::initializer_list<ViewType> own)
    {
        const Ref<BaseAnimationComponent> shown(list.GetGameObject().AddComponent<DisableAnimationComponent>());
        for (auto& [view, items] : modes)
            (std::find(own.begin(), own.end(), view) != own.end() ? items.show : items.hide).push_back(shown);
    };
    // The table's rows first: every list hides in every other row.
    for (ViewType view : {ViewType::HairGroup, ViewType::HairColor, ViewType::MakeUp, ViewType::SkinTones, ViewType::Sticker,
                          ViewType::TattooCollections, ViewType::Tattoos, ViewType::FilteredTattoos, ViewType::Wearing})
        modes.try_emplace(view);
    namespace StickerViews = PresentationLayer::Views::DressUp::Views::Clothes::Sticker;
    namespace TattooViews = PresentationLayer::Views::DressUp::Views::Clothes::Tattoos;
    // Eight lists serve the nine types above, because `Tattoos` and `FilteredTattoos` share one
    // list, which is in `show` for both.
    add(Object::Instantiate(HairGroups(), &place), {ViewType::HairGroup});
    add(Object::Instantiate(HairColors(), &place), {ViewType::HairColor});
    add(Object::Instantiate(MakeUps(), &place), {ViewType::MakeUp});
    add(Object::Instantiate(SkinTones(), &place), {ViewType::SkinTones});
    add(Object::Instantiate(StickerViews::StickerTemplates::List(), &place), {ViewType::Sticker});
    add(Object::Instantiate(TattooViews::TattooTemplates::Collections(), &place), {ViewType::TattooCollections});
    // The tattoos of a collection, and every tattoo under the filter panel.
    add(Object::Instantiate(TattooViews::TattooTemplates::Tattoos(), &place), {ViewType::Tattoos, ViewType::FilteredTattoos});
    add(Object::Instantiate(Wearing::WearingTemplates::List(), &place), {ViewType::Wearing});
}

} // namespace Drapo::DressUp::Views::Clothes
