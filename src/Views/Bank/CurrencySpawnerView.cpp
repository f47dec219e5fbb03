/*
 * Hands out the preset places one after another, keeping count between calls.
 */
#include "Views/Bank/CurrencySpawnerView.h"

#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Bank
{

void CurrencySpawnerView::SetTransformData(SmallCurrencyItemView& poolView)
{
    if (spawnerTransform.empty())
        return;
    // Three presets give successive items indexes 0, 1, 2, 2 and so on; the empty check above
    // keeps `size() - 1` from wrapping round.
    const SpawnerTransform& preset = spawnerTransform[std::min(_index, spawnerTransform.size() - 1)];
    ++_index;
    if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&poolView.GetTransform()))
    {
        rect->SetAnchoredPosition(preset.position);
        rect->SetLocalEulerAngles({0.0f, 0.0f, preset.rotationZ});
    }
}

} // namespace Drapo::PresentationLayer::Views::Bank
