#pragma once

#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Core/Views/BaseView.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/TypeName.h"

#include <memory>
#include <type_traits>

namespace Framework::Core::Views
{

// A view that builds, starts and ends its presenter by itself. The concrete view derives from
// this class and implements the view interface `TView`; the presenter derives from
// `BasePresenter<TView>`.
//
// 1. When the engine starts the view (once, before its first frame, and only while its object is
//    active), `Start` builds the presenter with the view as its `TView*`, stores it in
//    `Presenter` and calls its `OnStart`.
// 2. When the view is destroyed, `OnDestroy` ends the presenter when there is one (a view
//    destroyed before it started has none): `End` runs the presenter's `OnDestroy`, then disposes
//    the handles it owns and cancels its lifetime token (see BasePresenter), so no presenter ends
//    them by hand. The ended presenter stays in the field and is not built again.
// An error of the container or of `OnStart` leaves `Start` (the engine logs it). Overrides of
// `Start` and `OnDestroy` call these, before or after their own lines.
template <typename TPresenter, typename TView> class BaseViewWithPresenter : public BaseView
{
    static_assert(std::is_base_of_v<Presenters::BasePresenter<TView>, TPresenter>,
                  "the presenter derives from BasePresenter of the view interface");

protected:
    BaseViewWithPresenter() = default;

    void Start() override
    {
        auto* view = dynamic_cast<TView*>(this);
        if (view == nullptr)
            throw Platform::InvalidOperationException(Name() + ": the view does not implement " +
                                                      Platform::DI::TypeName<TView>());
        if (!PresenterBuilder)
            throw Platform::InvalidOperationException(
                Name() + ": the view was not injected, so it has no presenter builder");
        Presenter = PresenterBuilder->template Build<TPresenter, TView>(view);
        Presenter->OnStart();
    }

    void OnDestroy() override
    {
        if (Presenter)
            Presenter->End();
    }

    std::shared_ptr<TPresenter> Presenter;
};

} // namespace Framework::Core::Views
