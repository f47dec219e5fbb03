/*
 * Connects the clothes panel and its remove-all and send buttons to their presenters. Each view
 * builds its presenter in Start, passes clicks on to it, and ends it in OnDestroy; the presenter
 * calls back through the view interface to switch lists, set the category or show progress. The
 * base panel also keeps the label's localization term, so that the text can be looked up again
 * when the language changes. Injection has to happen before Start, which throws without a
 * presenter builder.
 */
#include "Views/DressUp/ClothesPanel/ClothesPanelView.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/RichText.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
{

using Presenters::DressUp::ClothesPanel::ClothesPanelPresenter;
using Presenters::DressUp::ClothesPanel::IClothesPanelView;

void BaseClothesPanelView::UpdateView(ApplicationLayer::UserServices::ViewType view)
{
    // A view type without an entry changes nothing: the lists stay as the last known type left
    // them.
    const auto found = modes2.find(view);
    if (found != modes2.end())
        found->second.Apply();
}

void BaseClothesPanelView::SetCategory(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel> category)
{
    // The term is kept, not the translated text, so that a language change can translate it again.
    // A category whose DefaultName is "Shoes" gives "Clothes/Shoes"; a null category gives
    // "UI/Dresscode".
    _cachedTerm = category ? "Clothes/" + category->DefaultName.Get() : std::string(FallbackTerm);
    Localize();
}

void BaseClothesPanelView::Localize()
{
    auto* text = label.Get();
    // Returning here loses nothing: the term stays cached and the next call, such as the one in
    // OnEnable, fills the label.
    if (text == nullptr || !_localization || _cachedTerm.empty())
        return;
    // Escaped so that the label shows the translation as plain text and does not take parts of it
    // for markup.
    text->SetText(Platform::Engine::RichText::Escape(_localization->GetLocalization(_cachedTerm)));
}

void BaseClothesPanelView::OnEnable()
{
    if (!_localization)
        return;
    // Drops an earlier subscription, so that repeated enabling leaves one handler, not several.
    _languageHandler.Dispose();
    _languageHandler = _localization->LanguageHasChanged().Subscribe(
        [this]
        {
            Localize();
            return Platform::Task<>::CompletedTask();
        });
    // The language or the category may have changed while the panel was disabled and not
    // listening.
    Localize();
}

void BaseClothesPanelView::OnDisable()
{
    // The member is emptied before the handle is disposed, so a second call, as from OnDestroy
    // after a normal disable, has nothing left to dispose.
    auto handler = std::exchange(_languageHandler, Platform::Disposable::Empty());
    handler.Dispose();
}

void ClothesPanelView::OnInfoClick()
{
    if (_presenter)
        _presenter->OnInfoClick();
}

void ClothesPanelView::Start()
{
    for (const auto& button : info)
        if (auto* live = button.Get())
            _infoHandlers.push_back(live->OnClick().AddListener([this] { OnInfoClick(); }));
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    // The presenter is stored before OnStart, so a click that arrives during it already finds one.
    _presenter = PresenterBuilder->Build<ClothesPanelPresenter, IClothesPanelView>(this);
    _presenter->OnStart();
}

void ClothesPanelView::OnDestroy()
{
    // Ends the language subscription too, whose handler captures `this`.
    OnDisable();
    // The buttons may be gone before the panel: a handle of a destroyed button's event is left
    // alone.
    for (std::size_t i = 0; i < _infoHandlers.size() && i < info.size(); ++i)
        if (info[i])
            _infoHandlers[i].Dispose();
    _infoHandlers.clear();
    // Moving the pointer out leaves the member null, so a click that comes in while the presenter
    // ends is ignored.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel

namespace Drapo::DressUp::Views::Clothes
{

using PresentationLayer::Presenters::DressUp::ClothesPanel::IRemoveAllView;
using PresentationLayer::Presenters::DressUp::ClothesPanel::ISubmitView;
using PresentationLayer::Presenters::DressUp::ClothesPanel::RemoveAllPresenter;
using PresentationLayer::Presenters::DressUp::ClothesPanel::SubmitPresenter;

void RemoveAllButton::Start()
{
    GenericButtonBehaviour::Start();
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<RemoveAllPresenter, IRemoveAllView>(this);
    _presenter->OnStart();
}

void RemoveAllButton::OnDestroy()
{
    // The presenter ends while the base button is still whole; the base is taken down after it, in
    // the reverse order of Start.
    if (auto presenter = std::move(_presenter))
        presenter->End();
    GenericButtonBehaviour::OnDestroy();
}

void RemoveAllButton::Execute()
{
    if (_presenter)
        _presenter->Click();
}

void RemoveAllButton::Hide()
{
    // The button and the fade are checked apart: with one of them missing, the other still
    // changes.
    if (auto* button = Button())
        button->SetInteractable(false);
    if (auto* fade = fadeComponent.Get())
        fade->Hide();
}

void RemoveAllButton::Show()
{
    if (auto* button = Button())
        button->SetInteractable(true);
    if (auto* fade = fadeComponent.Get())
        fade->Show();
}

void SubmitButton::Start()
{
    GenericButtonBehaviour::Start();
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<SubmitPresenter, ISubmitView>(this);
    _presenter->OnStart();
}

void SubmitButton::OnDestroy()
{
    if (auto presenter = std::move(_presenter))
        presenter->End();
    GenericButtonBehaviour::OnDestroy();
}

void SubmitButton::Execute()
{
    // A click before Start has built the presenter, or after OnDestroy has ended it, does nothing.
    if (_presenter)
        _presenter->TrySubmit();
}

void SubmitButton::ShowProgress(float rotatingSpeed)
{
    if (auto* spinner = loader.Get())
    {
        // The template leaves the spinner's object inactive, so it is switched on before it is
        // told to turn.
        spinner->GetGameObject().SetActive(true);
        spinner->ShowProgress(rotatingSpeed);
    }
}

void SubmitButton::HideProgress()
{
    if (auto* spinner = loader.Get())
        spinner->HideProgress();
}

} // namespace Drapo::DressUp::Views::Clothes
