/*
 * Holds what the popups share: the model and its change listener, the executor behind the buttons,
 * and the painting of texts and colours. Keep takes a model, Show wires the buttons and paints,
 * and Hide unwires them. Release and destruction both drop the listeners and the tweens.
 */
#include "Views/Popup/PopupBase.h"

#include "Platform/Engine/Tweens/Tweens.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Popup
{

using Api::Popups::PopupBaseModel;

void PopupBase::SetDependencies(std::shared_ptr<Api::Popups::PopupSettings> settings)
{
    _settings = std::move(settings);
}

void PopupBase::Keep(std::shared_ptr<PopupBaseModel> model,
                     std::shared_ptr<Api::Popups::CallBackExecutor> executor)
{
    // The old model's listener goes first, or a change in that model would still repaint this
    // view.
    StopListening();
    _model = std::move(model);
    _executor = std::move(executor);
    if (_model)
    {
        // `this` is safe: the listener is disposed when the view lets the model go or is destroyed.
        _modelChanged = _model->ModelChanged([this] { Reconstruct(); });
    }
}

void PopupBase::StopListening()
{
    // The member is emptied before the old handle is disposed, so a repeated call finds only an
    // empty handle.
    std::exchange(_modelChanged, Platform::Disposable()).Dispose();
}

Platform::Task<> PopupBase::Show()
{
    WireButtons();
    ApplyTexts();
    ApplyScheme();
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> PopupBase::Hide()
{
    UnwireButtons();
    return Platform::Task<>::CompletedTask();
}

void PopupBase::WireButtons()
{
    // Two shows without a hide between them would otherwise leave two listeners, and one press
    // would run the action twice.
    UnwireButtons();
    // `this` is safe in the listeners: the view disposes them when it hides, is given back or is
    // destroyed. The executor is copied first: the press may hand the view over to another model.
    if (auto* close = closeButton.Get())
        WireClose(*close);
    if (auto* press = actionButton.Get())
        _buttons.Add(press->OnClick().AddListener(
            [this]
            {
                if (auto executor = _executor; executor && executor->Action())
                    executor->Action()();
            }));
}

// The listener joins the shared set, so an extra close button wired by a derived popup is unwired
// with the others. It reads the executor at the press, so a new one from Keep needs no rewiring.
void PopupBase::WireClose(Platform::Engine::Button& button)
{
    _buttons.Add(button.OnClick().AddListener(
        [this]
        {
            if (auto executor = _executor; executor && executor->Close())
                executor->Close()();
        }));
}

void PopupBase::UnwireButtons()
{
    _buttons.Clear();
}

void PopupBase::ApplyTexts()
{
    if (!_model)
        return;
    if (auto* text = description.Get())
        text->SetText(_model->Description());
    if (auto* label = action.Get())
        label->SetText(_model->ButtonLabel());
}

void PopupBase::ApplyScheme()
{
    // Without settings there is no scheme to read, and the colours stay as they are.
    if (!_model || !_settings)
        return;
    // Any colour other than yellow gets the black scheme.
    const Api::Popups::ColorScheme& scheme = _model->Color() == PopupBaseModel::PopupColor::Yellow
                                                 ? _settings->YellowScheme
                                                 : _settings->BlackScheme;
    if (auto* image = bg.Get())
        image->SetColor(scheme.Background);
    if (auto* text = description.Get())
        text->SetColor(scheme.Description);
    if (auto* label = action.Get())
        label->SetColor(scheme.Action);
}

// Besides the listeners and tweens, this lets go of the model and executor, so a view given back
// does not keep them alive.
void PopupBase::OnRelease()
{
    UnwireButtons();
    StopListening();
    _model.reset();
    _executor.reset();
    Platform::Engine::Tweens::Kill(this);
}

void PopupBase::OnDestroy()
{
    UnwireButtons();
    StopListening();
    Platform::Engine::Tweens::Kill(this);
}

} // namespace Drapo::PresentationLayer::Views::Popup
