/*
 * Holds the dress-up screen's current category and view type, so that a value set by one caller
 * can be read back by another. Only ChangeCategory and ChangeViewType write them. The two streams
 * are separate from these fields and stay silent when they change.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the dress-up screen's shared state until that screen is built: it keeps the view type and category it is given and raises nothing.
class DressUpViewServicePlaceholder final : public Placeholder,
                                   public ApplicationLayer::UserServices::IDressUpViewService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::UserServices::IDressUpViewService>;

    explicit DressUpViewServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IDressUpViewService", std::move(loggerProvider))
    {
    }

    using ViewType = ApplicationLayer::UserServices::ViewType;

    int CategoryType() const override
    {
        Called("CategoryType");
        return _category;
    }
    ViewType GetViewType() const override
    {
        Called("GetViewType");
        return _viewType;
    }
    Platform::Rx::Observable<int> ActiveCategory() const override
    {
        Called("ActiveCategory");
        // A subscriber is not told of ChangeCategory; the current value has to be read through
        // CategoryType.
        return _activeCategory.AsObservable();
    }
    Platform::Rx::Observable<ViewType> ViewTypeChanged() const override
    {
        Called("ViewTypeChanged");
        return _viewTypeChanged.AsObservable();
    }
    void ChangeCategory(int clothesType) override
    {
        Called("ChangeCategory");
        _category = clothesType;
        // Choosing a category also resets the view type: after ChangeViewType with another type,
        // ChangeCategory(5) leaves category 5 and DressUp.
        _viewType = ViewType::DressUp;
    }
    void ChangeViewType(ViewType viewType) override
    {
        Called("ChangeViewType");
        _viewType = viewType;
    }
    // Like the three calls below, this leaves both fields alone: after ChangeCategory(5),
    // CategoryType still returns 5.
    void ChangeToClothesDressCode() override { Called("ChangeToClothesDressCode"); }
    void ChangeToStickersDressCode() override { Called("ChangeToStickersDressCode"); }
    void ChangeToStickers() override { Called("ChangeToStickers"); }
    void ChangeToTattooCollections() override { Called("ChangeToTattooCollections"); }

private:
    // Returned by CategoryType until the first ChangeCategory.
    int _category = 0;
    ViewType _viewType = ViewType::DressUp;
    Platform::Rx::Subject<int> _activeCategory;
    Platform::Rx::Subject<ViewType> _viewTypeChanged;
};

} // namespace Drapo::CompositionRoot::Placeholders
