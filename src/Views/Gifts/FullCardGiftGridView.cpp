/*
 * Places each active card by its index, column by column and then row by row; an empty reference
 * is skipped but keeps its slot.
 */
#include "Views/Gifts/FullCardGiftGridView.h"

namespace Drapo::PresentationLayer::Views::Gifts
{

void FullCardGiftGridView::UpdateArrangment()
{
    auto& views = ActiveViews();
    const int count = static_cast<int>(views.size());
    if (count == 0)
        return;
    const int columns = grid.GetColumns(count);
    for (int index = 0; index < count; ++index)
    {
        auto* view = views[static_cast<std::size_t>(index)].Get();
        if (view == nullptr)
            continue;
        const float column = static_cast<float>(index % columns);
        const float row = static_cast<float>(index / columns);
        // The last term centres the row: three columns 100 apart give -100, 0 and 100 at scale 1,
        // and -200, 0 and 200 plus `scaleCenterOffset.x` at scale 2. A short last row still starts
        // at the first column.
        const float x = gridVector.x * column * gridScale + scaleCenterOffset.x * (gridScale - 1.0f) -
                        gridScale * gridVector.x * static_cast<float>(columns - 1) / 2.0f;
        const float y = gridVector.y * -row * gridScale + scaleCenterOffset.y * (gridScale - 1.0f);
        auto& transform = view->GetTransform();
        transform.SetLocalPosition({x, y, 0.0f});
        transform.SetLocalEulerAngles({0.0f, 0.0f, rotation});
    }
}

} // namespace Drapo::PresentationLayer::Views::Gifts
