#include "Platform/Engine/UI/Detail/CanvasUpdate.h"

#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/LayoutRebuilder.h"

#include <algorithm>

namespace Platform::Engine::Detail
{

namespace
{

std::vector<Canvas*> g_canvases;
// The layout pass's frame hook; the handle watches its engine, so disposing it late is harmless.
Rx::Disposable g_hook;

} // namespace

void CanvasUpdate::Register(Canvas& canvas)
{
    if (std::find(g_canvases.begin(), g_canvases.end(), &canvas) != g_canvases.end())
        return;
    if (g_canvases.empty())
        g_hook = Engine::Require().AddFrameHook(FramePhase::Render, [] { Run(); });
    g_canvases.push_back(&canvas);
}

void CanvasUpdate::Unregister(Canvas& canvas)
{
    auto found = std::find(g_canvases.begin(), g_canvases.end(), &canvas);
    if (found == g_canvases.end())
        return;
    g_canvases.erase(found);
    if (g_canvases.empty())
    {
        auto hook = std::move(g_hook);
        g_hook = {};
        hook.Dispose();
    }
}

const std::vector<Canvas*>& CanvasUpdate::Canvases()
{
    return g_canvases;
}

void CanvasUpdate::Run()
{
    LifeCycle::Scope scope;
    // The canvases as they were when the pass began (a hook may enable or destroy one), in a
    // buffer kept from frame to frame; a pass run from inside a hook takes a buffer of its own.
    static std::vector<Ref<Canvas>> kept;
    std::vector<Ref<Canvas>> canvases;
    canvases.swap(kept);
    canvases.assign(g_canvases.begin(), g_canvases.end());
    for (auto& entry : canvases)
    {
        Canvas* canvas = entry.Get();
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            LifeCycle::CallHook(*canvas, [canvas] { canvas->UpdateScale(); });
    }
    canvases.clear();
    kept.swap(canvases);
    LayoutRebuilder::RebuildMarked();
}

} // namespace Platform::Engine::Detail
