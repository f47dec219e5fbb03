#pragma once

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// A dress-up list of item records TModel as its presenter drives it: a redraw of the card of one
// item, and a new list (none does nothing).
template <typename TModel> class IBaseItemsView
{
public:
    using Models = std::shared_ptr<const std::vector<std::shared_ptr<const TModel>>>;

    virtual ~IBaseItemsView() = default;

    virtual void UpdateItem(int id) = 0;
    virtual void ShowItems(Models models) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
