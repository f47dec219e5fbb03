#pragma once

#include "Framework/InGamePopup/BasePopupView.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Framework::InGamePopup
{

class InGamePopupAreaDialog;

// Shows one popup view at a time in the popup area. Main thread only.
class IPopupDisplayService
{
public:
    virtual ~IPopupDisplayService() = default;

    // Waits for the area, shows a TView with `data` in it and completes once the view has closed
    // (or the area was hidden from outside) and the area is released. Never fails: an error is
    // logged and the area released.
    template <typename TView, typename TData> Platform::Task<> ShowPopupAsync(TData data)
    {
        static_assert(std::is_base_of_v<BasePopupViewWith<TData>, TView>,
                      "a popup view shown with this data");
        return ShowPopupCore(
            [data = std::move(data)](InGamePopupAreaDialog& area,
                                     Platform::Task<>& shown) -> Platform::Engine::Ref<BasePopupView>
            {
                TView& view = CreateIn<TView>(area);
                shown = view.ShowWithDataAsync(data);
                return Platform::Engine::Ref<BasePopupView>(view);
            });
    }

protected:
    // Makes the view in the area and starts showing it (setting `shown`).
    using ViewFactory = std::function<Platform::Engine::Ref<BasePopupView>(InGamePopupAreaDialog& area,
                                                                           Platform::Task<>& shown)>;

    virtual Platform::Task<> ShowPopupCore(ViewFactory makeView) = 0;

private:
    template <typename TView> static TView& CreateIn(InGamePopupAreaDialog& area);
};

} // namespace Framework::InGamePopup

#include "Framework/InGamePopup/InGamePopupAreaDialog.h"

namespace Framework::InGamePopup
{

template <typename TView> TView& IPopupDisplayService::CreateIn(InGamePopupAreaDialog& area)
{
    return area.CreatePopup<TView>();
}

} // namespace Framework::InGamePopup
