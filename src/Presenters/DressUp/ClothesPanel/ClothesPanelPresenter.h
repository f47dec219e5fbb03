/*
 * Adds a two-way view switch to the base panel, which already follows categories and view types. A
 * click only asks the view service for the other type; the panel itself is redrawn by the base
 * class when that service reports the change.
 */
#pragma once

#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/ClothesPanel/BaseClothesPanelPresenter.h"
#include "Presenters/DressUp/ClothesPanel/IBaseClothesPanelView.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
{

// The dress-up screen's clothes panel; its info buttons switch between the full look and the
// category selection.
class ClothesPanelPresenter final : public BaseClothesPanelPresenter<IClothesPanelView>
{
public:
    using Inject = Platform::DI::Constructor<IClothesPanelView*, std::shared_ptr<::Drapo::DressUpServices::IItems>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<ApplicationLayer::Cache::ICacheService>>;
    using BaseClothesPanelPresenter::BaseClothesPanelPresenter;

    void OnInfoClick() { OnCloseFullClick(); }
    void OnCloseFullClick()
    {
        using ApplicationLayer::UserServices::ViewType;
        // Any type other than FullGirlLook leads to FullGirlLook, and from there the way back is
        // CategorySelect, not the type shown before.
        DressUpViewService->ChangeViewType(DressUpViewService->GetViewType() == ViewType::FullGirlLook
                                               ? ViewType::CategorySelect
                                               : ViewType::FullGirlLook);
    }
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
