#pragma once

#include "Api/DressUp/ViewType.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
{

// The frame around the dress-up lists: its show and hide animations per view type, and its
// label per category (none: a category the catalogue lacks, or a pseudo category).
class IBaseClothesPanelView
{
public:
    virtual ~IBaseClothesPanelView() = default;

    virtual void UpdateView(ApplicationLayer::UserServices::ViewType view) = 0;
    virtual void SetCategory(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel> category) = 0;
};

class IClothesPanelView : public virtual IBaseClothesPanelView
{
};

// The remove-all button: hidden while the look wears no clothes.
class IRemoveAllView
{
public:
    virtual ~IRemoveAllView() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
