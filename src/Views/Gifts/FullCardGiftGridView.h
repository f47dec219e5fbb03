#pragma once

#include "Platform/Engine/Vector2.h"
#include "Views/Gifts/BaseGrid.h"
#include "Views/Gifts/HorizontalFillGridModel.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Gifts
{

// The full-description card's rewards: full cards from the "FullCard" pool in rows of
// `grid.GetColumns` columns centred on the grid, `gridVector` apart (x per column, y per row), the
// places spread by `gridScale` around `scaleCenterOffset`, each card tilted by `rotation` degrees. The card
// rescales and turns the grid as it scrolls (`GridScale`, `Rotation`, then `UpdateArrangment`).
// Main thread only.
class FullCardGiftGridView : public BaseGrid
{
public:
    static constexpr const char* FullCardPoolId = "FullCard";

    HorizontalFillGridModel grid;
    float gridScale = 1.0f;
    Platform::Engine::Vector2 scaleCenterOffset;
    Platform::Engine::Vector2 gridVector;
    float rotation = 20.0f;

    float GridScale() const { return gridScale; }
    void SetGridScale(float value) { gridScale = value; }
    float Rotation() const { return rotation; }
    void SetRotation(float value) { rotation = value; }

    void UpdateArrangment() override;

protected:
    std::string PoolId() const override { return FullCardPoolId; }
};

} // namespace Drapo::PresentationLayer::Views::Gifts
