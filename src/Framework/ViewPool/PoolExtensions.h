#pragma once

#include "Framework/ViewPool/IGameObjectsPool.h"
#include "Framework/ViewPool/IView.h"

#include <type_traits>
#include <utility>

namespace Drapo::PresentationLayer::Views::ViewPool
{

class PoolExtensions
{
public:
    // Takes a TView from the pool under `parent` (see IGameObjectsPool::Get), shows the model in
    // it and returns it.
    template <typename TView, typename TModel, typename... TArgs>
    static TView& Show(ApplicationLayer::ViewPool::IGameObjectsPool& pool, const TModel& model,
                       Platform::Engine::Transform* parent = nullptr, TArgs&&... args)
    {
        static_assert(std::is_base_of_v<ApplicationLayer::ViewPool::IView<TModel>, TView>,
                      "the view shows this kind of model");
        TView& view = pool.Get<TView>(parent, std::forward<TArgs>(args)...);
        static_cast<ApplicationLayer::ViewPool::IView<TModel>&>(view).Show(model);
        return view;
    }
};

} // namespace Drapo::PresentationLayer::Views::ViewPool
