#include "Views/DressUp/Story/StoryView.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"

#include <utility>

namespace Drapo::DressUp::Views::Story
{

using PresentationLayer::Presenters::DressUp::Story::IStoryView;
using PresentationLayer::Presenters::DressUp::Story::StoryPresenter;

void StoryView::Start()
{
    if (auto* button = prev.Get())
        _prevClick = button->OnClick().AddListener([this] { OnPrevClick(); });
    if (auto* button = next.Get())
        _nextClick = button->OnClick().AddListener([this] { OnNextClick(); });
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    // Held here too: in the tutorial the start disables the view, which ends the presenter inside
    // its own start.
    auto presenter = PresenterBuilder->Build<StoryPresenter, IStoryView>(this);
    _presenter = presenter;
    presenter->OnStart();
}

void StoryView::OnDestroy()
{
    TearDown();
}

void StoryView::TearDown()
{
    // The handles are emptied on the first run, so a later one disposes nothing twice; a button
    // destroyed first keeps its own.
    if (prev)
        std::exchange(_prevClick, Platform::Disposable::Empty()).Dispose();
    if (next)
        std::exchange(_nextClick, Platform::Disposable::Empty()).Dispose();
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void StoryView::ShowNextButton(bool show)
{
    if (auto* button = next.Get())
        button->SetInteractable(show);
}

void StoryView::ShowPrevButton(bool show)
{
    if (auto* button = prev.Get())
        button->SetInteractable(show);
}

void StoryView::Disable()
{
    for (const auto& button : {prev, next})
        if (auto* live = button.Get())
            live->GetGameObject().SetActive(false);
    TearDown();
}

void StoryView::OnPrevClick()
{
    if (_presenter)
        _presenter->GoPrev();
}

void StoryView::OnNextClick()
{
    if (_presenter)
        _presenter->GoNext();
}

} // namespace Drapo::DressUp::Views::Story
