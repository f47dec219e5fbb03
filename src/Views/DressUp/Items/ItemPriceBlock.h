/*
 * Passes one cost model to two price views, so both draw the same price and discount.
 */
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Views/DressUp/Items/ItemCostWithAtlasView.h"

namespace Drapo::DressUp::Views::Clothes
{

// Two price labels updated with one price.
class ItemPriceBlock final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<ItemCostWithAtlasView> oldCostWithAtlas;
    Platform::Engine::Ref<ItemCostWithAtlasView> newCostWithAtlas;
    Platform::Engine::Ref<Platform::Engine::GameObject> newCostHolder;

    // Either view may be unset or gone without stopping the other. Both receive the full model, so
    // a discount is struck through in each one that supports it.
    void Show(const ::Drapo::DressUpServices::ItemCostModel& model)
    {
        if (auto* old = oldCostWithAtlas.Get())
            old->UpdateView(model);
        if (auto* current = newCostWithAtlas.Get())
            current->UpdateView(model);
    }
};

} // namespace Drapo::DressUp::Views::Clothes
