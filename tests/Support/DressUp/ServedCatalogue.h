#pragma once

// The local server's catalogue in the in-memory one: every set the model draws from, record by
// record as the server serves them (for the model's tests and benchmarks against a local server).

#include "CatalogueFixtures.h"
#include "Support/DressUp/FakeCatalogue.h"

namespace DressUpFakes
{

inline void FillFrom(FakeCatalogue& catalogue, const DevServer::CatalogueFixtures& served)
{
    for (const auto& category : served.Categories.Items.Get())
        for (const auto& sub : category.SubCategories.Get())
            FakeCatalogue::Put(catalogue.subCategories, sub);
    for (const auto& item : served.Clothes.Clothes.Get())
        FakeCatalogue::Put(catalogue.clothes, item);
    for (const auto& group : served.HairGroups.Items.Get())
    {
        FakeCatalogue::Put(catalogue.hairGroups, group);
        for (const auto& hair : group.HairModels.Get())
            FakeCatalogue::Put(catalogue.hairs, hair);
    }
    for (const auto& makeUp : served.Makeups.Items.Get())
        FakeCatalogue::Put(catalogue.makeUps, makeUp);
    for (const auto& sticker : served.Stickers.Items.Get())
        FakeCatalogue::Put(catalogue.stickers, sticker);
    catalogue.tattooLocations->Clear();
    for (const auto& location : served.TattooLocations)
        FakeCatalogue::Put(catalogue.tattooLocations, location);
    for (const auto& collection : served.TattooCollections)
        for (const auto& tattoo : collection.Tattoos.Get())
            FakeCatalogue::Put(catalogue.tattoos, tattoo);
}

} // namespace DressUpFakes
