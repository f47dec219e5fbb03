/*
 * Decides which canvases form layers, in what order their graphics are drawn, and how a root
 * canvas is scaled to the screen. Enabling a canvas registers it with CanvasUpdate, whose list
 * LayersInDrawOrder filters and sorts; GraphicsInDrawOrder then walks the object tree of one
 * canvas. Root status is worked out from the parents at each call instead of being stored, so
 * enabling or reparenting a canvas can change the answer for those below it.
 */
#include "Platform/Engine/UI/Canvas.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/Detail/CanvasUpdate.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine
{

namespace
{

// Null means that the object starts no layer, so its graphics belong to the layer above it.
const Canvas* LayerCanvasOn(const GameObject& object)
{
    for (const Canvas* canvas : object.GetComponents<Canvas>())
    {
        if (canvas->IsActiveAndEnabled() && (canvas->OverrideSorting() || canvas->IsRootCanvas()))
            return canvas;
    }
    return nullptr;
}

// Appends an object's own graphics before those of its children, taken in sibling order, so the
// list runs back to front. The starting object is not tested for a layer canvas, otherwise a layer
// would stop at its own root.
void CollectGraphics(const GameObject& object, std::vector<Graphic*>& found)
{
    for (Graphic* graphic : object.GetComponents<Graphic>())
    {
        if (graphic->IsActiveAndEnabled())
            found.push_back(graphic);
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
    {
        const GameObject& child = transform.GetChild(i).GetGameObject();
        // Skips the whole subtree; a nested canvas that does not override sorting is walked like a
        // plain object.
        if (!child.ActiveInHierarchy() || LayerCanvasOn(child) != nullptr)
            continue;
        CollectGraphics(child, found);
    }
}

} // namespace

void Canvas::SetSortingOrder(int value)
{
    _sortingOrder = value;
    Detail::ChangeStamps::Mark(*this);
}

void Canvas::SetOverrideSorting(bool value)
{
    _overrideSorting = value;
    Detail::ChangeStamps::Mark(*this);
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _worldCamera = Ref<Camera>(camera);
}

Canvas::~Canvas()
{
    // Normally unlisted by OnDisable already; this covers a canvas freed without its hooks.
    Detail::CanvasUpdate::Unregister(*this);
}

void Canvas::SetReferenceResolution(Vector2 value)
{
    // The negated comparisons also catch NaN, for which value.x > 0 is false. The check comes
    // before the assignment, so a rejected value leaves the old resolution in place.
    if (!(value.x > 0.0f) || !(value.y > 0.0f) || !std::isfinite(value.x) || !std::isfinite(value.y))
        throw ArgumentOutOfRangeException("A canvas's reference resolution is positive. (Parameter 'value')");
    _referenceResolution = value;
    Detail::ChangeStamps::Mark(*this);
    if (IsActiveAndEnabled() && IsRootCanvas())
        UpdateScale();
}

bool Canvas::IsRootCanvas() const
{
    // The walk starts at the parent, so a second canvas on the same object does not count.
    for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent())
    {
        for (const Canvas* canvas : at->GetGameObject().GetComponents<Canvas>())
        {
            if (canvas->IsActiveAndEnabled())
                return false;
        }
    }
    return true;
}

Canvas& Canvas::RootCanvas()
{
    Canvas* root = this;
    for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent())
    {
        for (Canvas* canvas : at->GetGameObject().GetComponents<Canvas>())
        {
            // No early exit: the last enabled canvas met on the way up is the topmost one.
            if (canvas->IsActiveAndEnabled())
                root = canvas;
        }
    }
    return *root;
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    // A nested canvas's own reference resolution has no effect here. A screen 2250 pixels wide
    // over a reference width of 1125 gives 2.
    return static_cast<float>(Screen::Width()) / root._referenceResolution.x;
}

Vector2 Canvas::ScreenSizeInCanvasUnits() const
{
    const float scale = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const
{
    std::vector<Graphic*> found;
    if (IsActiveAndEnabled())
        CollectGraphics(GetGameObject(), found);
    return found;
}

std::vector<Canvas*> Canvas::LayersInDrawOrder()
{
    std::vector<Canvas*> layers;
    for (Canvas* canvas : Detail::CanvasUpdate::Canvases())
    {
        if (canvas->IsActiveAndEnabled() && canvas->IsLayer())
            layers.push_back(canvas);
    }
    // The stable sort keeps canvases of equal order as CanvasUpdate lists them.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; });
    return layers;
}

void Canvas::ForceUpdateCanvases()
{
    Detail::CanvasUpdate::Run();
}

void Canvas::OnEnable()
{
    Detail::CanvasUpdate::Register(*this);
    if (IsRootCanvas())
        UpdateScale();
}

void Canvas::OnDisable()
{
    Detail::CanvasUpdate::Unregister(*this);
}

void Canvas::OnTransformParentChanged()
{
    // Losing its enabled ancestors can turn a nested canvas into a root, which then needs its own
    // scale.
    if (IsActiveAndEnabled() && IsRootCanvas())
        UpdateScale();
}

void Canvas::UpdateScale()
{
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float scale = width / _referenceResolution.x;
    RectTransform& rect = GetRectTransform();
    // With both anchors on the same point, the size delta is the size itself, whatever the parent
    // measures.
    rect.SetAnchorMin(Vector2::Zero());
    rect.SetAnchorMax(Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    // The width comes out as the reference width and the height follows the screen: 750 by 1334
    // pixels at reference width 1125 gives a scale of 2/3 and about 1125 by 2001 units.
    rect.SetSizeDelta({width / scale, height / scale});
    rect.SetLocalRotation(Quaternion::Identity());
    rect.SetLocalScale({scale, scale, scale});
    const Vector3 centre{width * 0.5f, height * 0.5f, 0.0f};
    if (!(rect.Position() == centre))
        rect.SetPosition(centre);
}

} // namespace Platform::Engine
