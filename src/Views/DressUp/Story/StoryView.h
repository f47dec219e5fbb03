#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/DressUp/Story/StoryPresenter.h"

#include <memory>

namespace Drapo::DressUp::Views::Story
{

// The undo (`prev`) and redo (`next`) buttons of the dress-up screen.
class StoryView final : public ::Framework::Core::Views::BaseView,
                        public PresentationLayer::Presenters::DressUp::Story::IStoryView
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> prev;
    Platform::Engine::Ref<Platform::Engine::Button> next;

    void ShowNextButton(bool show) override;
    void ShowPrevButton(bool show) override;
    void Disable() override;

    void OnPrevClick();
    void OnNextClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Unbinds the buttons and ends the presenter; a second run does nothing more.
    void TearDown();

    std::shared_ptr<PresentationLayer::Presenters::DressUp::Story::StoryPresenter> _presenter;
    Platform::Disposable _prevClick;
    Platform::Disposable _nextClick;
};

} // namespace Drapo::DressUp::Views::Story
