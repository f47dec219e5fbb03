/*
 * Fills the bottom bar from the category lists that the clothes types service publishes, and
 * passes a chosen category on to the dress-up view service and the tutorial tracker. Lists come in
 * through the subscription made in OnStart, choices through ChangeCategory. The two paths share no
 * state, and this class keeps no record of the buttons it has added.
 */
#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/DressUp/IClothesTypesService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Bottom/IBottomSelectorView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Bottom
{

// The bottom bar: one button per category of each published category list (by unlock level, as
// the service orders them; an empty or missing list adds none); a category tap opens the
// category's clothes and is tracked.
class BottomSelectorPresenter final : public ::Framework::Core::Presenters::BasePresenter<IBottomSelectorView>
{
public:
    using Inject = Platform::DI::Constructor<IBottomSelectorView*, std::shared_ptr<::Drapo::DressUpServices::IClothesTypesService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<Api::Analytics::ITutorialEventsService>>;

    BottomSelectorPresenter(IBottomSelectorView* view, std::shared_ptr<::Drapo::DressUpServices::IClothesTypesService> clothesTypes,
                            std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                            std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents)
        : BasePresenter(view), _clothesTypes(std::move(clothesTypes)), _dressUpViewService(std::move(dressUpViewService)),
          _tutorialEvents(std::move(tutorialEvents))
    {
    }

    void OnStart() override
    {
        // The callback holds a bare `this`, so the subscription is tied to the presenter with
        // AddTo.
        _clothesTypes->AvailableTypes()
            .Subscribe(
                [this](const ApplicationLayer::DressUpServices::ItemList<Shared::Models::Dressup::Bidirectional::CategoryModel>& list)
                {
                    if (!list)
                        return;
                    // Buttons are only added, in list order, and null entries are skipped: a list
                    // of four entries with one null gives three CreateSubItem calls.
                    for (const auto& category : *list)
                        if (category)
                            View->CreateSubItem(category);
                })
            .AddTo(*this);
    }
    void OnDestroy() override {}

    // The id goes to both services unchecked. The view changes first, so a category change that
    // throws is not tracked.
    void ChangeCategory(int id)
    {
        _dressUpViewService->ChangeCategory(id);
        _tutorialEvents->TrackCategoryClick(id);
    }

private:
    std::shared_ptr<::Drapo::DressUpServices::IClothesTypesService> _clothesTypes;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Bottom
