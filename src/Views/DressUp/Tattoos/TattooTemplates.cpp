/*
 * Fills the shared card and list builders of ItemListTemplates with the tattoo types, names and
 * options; each list builder asks its own card builder for the card it repeats.
 */
#include "Views/DressUp/Tattoos/TattooTemplates.h"

#include "Views/DressUp/Lists/ItemListTemplates.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos
{

using namespace Platform::Engine;
using ::Drapo::DressUp::Views::Clothes::ItemListTemplates;
using ApplicationLayer::UserServices::ViewType;

TypedTemplate<TattooCollectionItem> TattooTemplates::CollectionCard()
{
    return ItemListTemplates::Card<TattooCollectionItem>("TattooCollectionItem", ItemListTemplates::CardScale);
}

TypedTemplate<TattooItem> TattooTemplates::TattooCard()
{
    return ItemListTemplates::Card<TattooItem>("TattooItem", ItemListTemplates::CardScale);
}

TypedTemplate<TattooCollectionsView> TattooTemplates::Collections()
{
    // ownedAndShop keeps its default here, since TattooCollectionsView is built on the list
    // without a header.
    return ItemListTemplates::List<TattooCollectionsView, TattooCollectionRecyclingListView>(
        "TattooCollections", CollectionCard(), {.caption = "Tattoos", .back = ViewType::CategorySelect});
}

TypedTemplate<TattoosView> TattooTemplates::Tattoos()
{
    // ownedAndShop goes with TattoosView's base, the list with a header, which splits owned
    // tattoos from those in the shop.
    return ItemListTemplates::List<TattoosView, TattooRecyclingListView>(
        "Tattoos", TattooCard(), {.caption = "Tattoos", .back = ViewType::TattooCollections, .ownedAndShop = true});
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos
