/*
 * Keeps a list of marked layout roots and rebuilds them on request. Marking climbs from the
 * changed rectangle to the outermost group of an unbroken chain and records that root once. A
 * rebuild makes four walks over the tree: calculate and control for the horizontal axis, then the
 * same for the vertical one. Components run through a guarded hook call and may change the
 * hierarchy, so the walks hold handles and look each one up again just before use.
 */
#include "Platform/Engine/UI/LayoutRebuilder.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/ILayoutController.h"
#include "Platform/Engine/UI/ILayoutElement.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Platform::Engine
{

namespace
{

// Handles, so that a marked object destroyed before the pass is simply skipped.
std::vector<Ref<RectTransform>> g_marked;
// A stack, since a component may force another rebuild from within a running one. Marking only
// compares these pointers and does not follow them.
std::vector<RectTransform*> g_rebuilding;

// Components that are not behaviours have no enabled state, so they count as live.
template <typename T> bool IsLive(const T& component)
{
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->IsActiveAndEnabled();
}

// Returns a snapshot, so components added or destroyed while the caller runs hooks do not disturb
// its loop.
template <typename T> std::vector<Ref<T>> LiveComponents(const RectTransform& rect)
{
    std::vector<Ref<T>> found;
    for (T* component : rect.GetGameObject().GetComponents<T>())
    {
        if (IsLive(*component))
            found.emplace_back(component);
    }
    return found;
}

bool HasLiveGroup(const RectTransform& rect)
{
    for (ILayoutGroup* group : rect.GetGameObject().GetComponents<ILayoutGroup>())
    {
        if (IsLive(*group))
            return true;
    }
    return false;
}

std::vector<Ref<RectTransform>> RectChildren(const RectTransform& rect)
{
    std::vector<Ref<RectTransform>> children;
    for (std::size_t i = 0; i < rect.ChildCount(); ++i)
    {
        if (auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i)))
            children.emplace_back(child);
    }
    return children;
}

template <typename F> void Guard(const Object& context, F&& work)
{
    Detail::LifeCycle::CallHook(context, std::forward<F>(work));
}

// Bottom-up: the children's sizes before their parent's.
void Calculate(RectTransform& rect, bool vertical)
{
    if (!rect.GetGameObject().ActiveInHierarchy())
        return;
    auto elements = LiveComponents<ILayoutElement>(rect);
    // An object with neither a live element nor a live group ends the walk, so its descendants are
    // not calculated from here.
    if (elements.empty() && !HasLiveGroup(rect))
        return;
    for (auto& child : RectChildren(rect))
    {
        if (RectTransform* alive = child.Get())
            Calculate(*alive, vertical);
    }
    for (auto& element : elements)
    {
        if (ILayoutElement* alive = element.Get())
        {
            const auto& context = dynamic_cast<const Object&>(*alive);
            Guard(context,
                  [alive, vertical] {
                      vertical ? alive->CalculateLayoutInputVertical()
                               : alive->CalculateLayoutInputHorizontal();
                  });
        }
    }
}

// Top-down: a parent's rectangle before its children's, the fitters of an object before its groups.
void Control(RectTransform& rect, bool vertical)
{
    if (!rect.GetGameObject().ActiveInHierarchy())
        return;
    auto controllers = LiveComponents<ILayoutController>(rect);
    if (controllers.empty())
        return;
    auto run = [vertical](ILayoutController& controller)
    {
        const auto& context = dynamic_cast<const Object&>(controller);
        Guard(context, [&controller, vertical]
              { vertical ? controller.SetLayoutVertical() : controller.SetLayoutHorizontal(); });
    };
    // Two rounds over the same snapshot: self controllers first settle the object's own rectangle,
    // which the groups in the second round then divide among the children.
    for (auto& controller : controllers)
    {
        if (ILayoutController* alive = controller.Get(); alive && dynamic_cast<ILayoutSelfController*>(alive))
            run(*alive);
    }
    for (auto& controller : controllers)
    {
        if (ILayoutController* alive = controller.Get();
            alive && !dynamic_cast<ILayoutSelfController*>(alive))
            run(*alive);
    }
    for (auto& child : RectChildren(rect))
    {
        if (RectTransform* alive = child.Get())
            Control(*alive, vertical);
    }
}

bool HasLiveController(const RectTransform& rect)
{
    return !LiveComponents<ILayoutController>(rect).empty();
}

// Counts the ancestors, so a transform without a parent has depth 0.
int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* at = transform.Parent(); at != nullptr; at = at->Parent())
        ++depth;
    return depth;
}

void Rebuild(RectTransform& root)
{
    Detail::LifeCycle::Scope scope;
    // A hook may destroy the root itself; the checks between the walks then skip the rest of the
    // rebuild.
    Ref<RectTransform> handle(root);
    // From here until the matching pop, marks that resolve to this root are ignored. Without that,
    // the size changes made by the pass would request another pass each time.
    g_rebuilding.push_back(&root);
    Calculate(root, false);
    if (handle)
        Control(root, false);
    if (handle)
        Calculate(root, true);
    if (handle)
        Control(root, true);
    g_rebuilding.pop_back();
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (rect.IsDestroyed())
        return;
    // The climb stops at the first parent without a live group. With groups on A and B, nested as
    // A > B > label, a change in the label marks A; if A has no group, it marks B.
    RectTransform* root = &rect;
    for (auto* parent = dynamic_cast<RectTransform*>(rect.Parent()); parent != nullptr;
         parent = dynamic_cast<RectTransform*>(parent->Parent()))
    {
        if (!HasLiveGroup(*parent))
            break;
        root = parent;
    }
    // No group above and no controller on the rectangle itself means there is nothing a pass could
    // set.
    if (root == &rect && !HasLiveController(rect))
        return;
    if (std::find(g_rebuilding.begin(), g_rebuilding.end(), root) != g_rebuilding.end())
        return;
    // Dead handles are dropped here so that they do not pile up between passes.
    std::erase_if(g_marked, [](const Ref<RectTransform>& marked) { return !marked; });
    if (std::find(g_marked.begin(), g_marked.end(), Ref<RectTransform>(root)) == g_marked.end())
        g_marked.emplace_back(root);
}

// Leaves the marked list alone, so a root that was already marked is rebuilt again by the next
// pass.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildMarked()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (g_marked.empty())
        return;
    // The list is emptied before any rebuild runs, so marks made meanwhile collect in it for the
    // next pass and cannot disturb this loop.
    auto marked = std::move(g_marked);
    g_marked.clear();
    std::vector<std::pair<int, Ref<RectTransform>>> roots;
    for (auto& entry : marked)
    {
        if (RectTransform* rect = entry.Get())
            roots.emplace_back(Depth(*rect), entry);
    }
    // Outer roots may resize inner ones, so a root at depth 1 goes before one at depth 3. The
    // stable sort keeps the marking order among equal depths.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, entry] : roots)
    {
        // An earlier rebuild in this loop may have destroyed this root, hence the second lookup.
        if (RectTransform* rect = entry.Get())
            Rebuild(*rect);
    }
}

bool LayoutRebuilder::HasMarked()
{
    return std::any_of(g_marked.begin(), g_marked.end(),
                       [](const Ref<RectTransform>& m) { return m.IsAlive(); });
}

bool LayoutRebuilder::IsRebuilding()
{
    return !g_rebuilding.empty();
}

} // namespace Platform::Engine
