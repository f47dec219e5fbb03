#pragma once

#include "Framework/Core/Presenters/BasePresenter.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// The presenter of a dress-up list: what a tap on one of its cards does (for clothes, wear or
// take the item off).
template <typename TView, typename TModel>
class BaseCardPresenter : public ::Framework::Core::Presenters::BasePresenter<TView>
{
public:
    using ::Framework::Core::Presenters::BasePresenter<TView>::BasePresenter;

    virtual void OnItemClick(std::shared_ptr<const TModel> model) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
