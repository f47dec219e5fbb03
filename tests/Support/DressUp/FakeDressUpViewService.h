/*
 * Records view-state changes and raises them to subscribers through two subjects. A category
 * change stores and raises the category, then goes through ChangeViewType, so it also leaves an
 * entry in changes. The logged switches do not touch that state.
 */
#pragma once

#include "Api/DressUp/IDressUpViewService.h"
#include "Platform/Rx/Subject.h"

#include <string>
#include <vector>

namespace DressUpFakes
{

// The dress-up screen's state as a test sets it: `ChangeViewType` records and raises; the four
// category switches are logged by name in `switches`.
class FakeDressUpViewService final : public Drapo::ApplicationLayer::UserServices::IDressUpViewService
{
public:
    using ViewType = Drapo::ApplicationLayer::UserServices::ViewType;

    int CategoryType() const override { return category; }
    ViewType GetViewType() const override { return viewType; }
    Platform::Rx::Observable<int> ActiveCategory() const override { return _activeCategory.AsObservable(); }
    Platform::Rx::Observable<ViewType> ViewTypeChanged() const override { return _viewTypeChanged.AsObservable(); }
    void ChangeCategory(int clothesType) override
    {
        category = clothesType;
        _activeCategory.OnNext(clothesType);
        // Choosing a category lands on the dress-up view even when it was already showing, so
        // changes gains a DressUp entry each time.
        ChangeViewType(ViewType::DressUp);
    }
    void ChangeViewType(ViewType value) override
    {
        // Stored and logged before it is raised, so a subscriber that reads GetViewType or changes
        // sees the new value.
        viewType = value;
        changes.push_back(value);
        _viewTypeChanged.OnNext(value);
    }
    void ChangeToClothesDressCode() override { switches.push_back("ChangeToClothesDressCode"); }
    void ChangeToStickersDressCode() override { switches.push_back("ChangeToStickersDressCode"); }
    void ChangeToStickers() override { switches.push_back("ChangeToStickers"); }
    void ChangeToTattooCollections() override { switches.push_back("ChangeToTattooCollections"); }

    int category = 0;
    ViewType viewType = ViewType::DressUp;
    std::vector<ViewType> changes;
    std::vector<std::string> switches;

private:
    Platform::Rx::Subject<int> _activeCategory;
    Platform::Rx::Subject<ViewType> _viewTypeChanged;
};

} // namespace DressUpFakes
