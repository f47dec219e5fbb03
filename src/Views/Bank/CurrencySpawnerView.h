#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Bank/SmallCurrencyItemView.h"

#include <cstddef>
#include <vector>

namespace Drapo::PresentationLayer::Views::Bank
{

// Lays pooled small currency items out on the template's places: each item takes the next
// preset's anchored position and rotation about the screen's normal; items beyond the presets
// all take the last one. The order starts again whenever the spawner is enabled and on
// `ResetOrder`. With no preset an item keeps its place.
class CurrencySpawnerView : public Platform::Engine::Behaviour
{
public:
    struct SpawnerTransform
    {
        Platform::Engine::Vector2 position;
        float rotationZ = 0.0f; // degrees
    };

    std::vector<SpawnerTransform> spawnerTransform;

    void ResetOrder() { _index = 0; }
    void SetTransformData(SmallCurrencyItemView& poolView);

protected:
    void OnEnable() override { ResetOrder(); }

private:
    std::size_t _index = 0;
};

} // namespace Drapo::PresentationLayer::Views::Bank
