#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Story
{

// The undo and redo buttons.
class IStoryView
{
public:
    virtual ~IStoryView() = default;

    // Showing makes the button tappable; hiding leaves it visible.
    virtual void ShowNextButton(bool show) = 0;
    virtual void ShowPrevButton(bool show) = 0;
    // Hides both for good and ends the view's wiring at once.
    virtual void Disable() = 0;
};

// Undo and redo through the dress-up service's frames, each button tappable while there is a
// frame to go to; during the tutorial there are none.
class StoryPresenter final : public ::Framework::Core::Presenters::BasePresenter<IStoryView>
{
public:
    using Inject = Platform::DI::Constructor<IStoryView*, std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;
    StoryPresenter(IStoryView* view, std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
        : BasePresenter(view), _dressUpService(std::move(dressUpService)), _tutorialService(std::move(tutorialService))
    {
    }

    void OnStart() override
    {
        if (_tutorialService->Available())
        {
            View->Disable();
            return;
        }
        _dressUpService->ShowRedo().Subscribe([this](bool show) { OnShowNext(show); }).AddTo(*this);
        _dressUpService->ShowUndo().Subscribe([this](bool show) { OnShowUndo(show); }).AddTo(*this);
        _dressUpService->UpdateStoryButtonsAvailability();
    }
    void OnDestroy() override {}

    void OnShowUndo(bool show) { View->ShowPrevButton(show); }
    void OnShowNext(bool showNext) { View->ShowNextButton(showNext); }
    void GoNext() { _dressUpService->GoToStep(1); }
    void GoPrev() { _dressUpService->GoToStep(-1); }

private:
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Story
