#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Bottom
{

// The dress-up screen's bottom bar as its presenter drives it: one button per clothes category.
class IBottomSelectorView
{
public:
    virtual ~IBottomSelectorView() = default;

    // Adds the category's button after the bar's buttons.
    virtual void CreateSubItem(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel> category) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Bottom
