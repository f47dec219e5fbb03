#pragma once

namespace Drapo::ApplicationLayer::ViewPool
{

// A view that shows one model (a list cell, a card).
template <typename TModel> class IView
{
public:
    virtual ~IView() = default;
    virtual void Show(const TModel& model) = 0;
};

} // namespace Drapo::ApplicationLayer::ViewPool
