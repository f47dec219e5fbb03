#pragma once

// The popup views of the popup layer, pooled in the "default" pool, one pool per kind. A view
// taken from the pool is given its model and executor (`ConstructWith`), then shown; `Hide` stops its
// buttons and takes it off screen, after which the layer gives it back. While it holds a model it
// listens to the model's changes and shows them (`Reconstruct`), without wiring the buttons
// again. Given back, it stops listening, drops its buttons' handlers and ends its movements, so
// nothing of an earlier showing reaches its next one. Main thread only.

#include "Api/Popups/CallBackExecutor.h"
#include "Api/Popups/PopupBaseModel.h"
#include "Api/Popups/PopupSettings.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Popup
{

class PopupBase : public Platform::Engine::Behaviour, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> rectTransform;
    Platform::Engine::Ref<Platform::Engine::Button> closeButton;
    Platform::Engine::Ref<Platform::Engine::Button> actionButton;
    Platform::Engine::Ref<Platform::Engine::Label> description;
    Platform::Engine::Ref<Platform::Engine::Label> action;
    Platform::Engine::Ref<Platform::Engine::Image> bg;

    // When the view is made.
    void SetDependencies(std::shared_ptr<Api::Popups::PopupSettings> settings);
    using InjectMethod = Platform::DI::Method<&PopupBase::SetDependencies>;

    const std::shared_ptr<Api::Popups::PopupSettings>& Settings() const { return _settings; }
    std::shared_ptr<const Api::Popups::PopupBaseModel> Model() const { return _model; }
    const std::shared_ptr<Api::Popups::CallBackExecutor>& CommandExecutor() const { return _executor; }

    // Wires the buttons, writes the texts, applies the colour scheme; completes when the view is
    // in place.
    virtual Platform::Task<> Show();
    // Stops the buttons; completes when the view is off screen.
    virtual Platform::Task<> Hide();

    void OnRelease() override;

protected:
    // Keeps the model and the executor and listens to the model (once).
    void Keep(std::shared_ptr<Api::Popups::PopupBaseModel> model,
              std::shared_ptr<Api::Popups::CallBackExecutor> executor);
    // Shows the model's change.
    virtual void Reconstruct() = 0;

    // The close and action buttons run the executor's Close and Action.
    void WireButtons();
    // `button` runs the executor's Close too (the buttons are unwired together).
    void WireClose(Platform::Engine::Button& button);
    void UnwireButtons();
    void ApplyTexts();
    // The model's scheme on the background, the description and the action label.
    virtual void ApplyScheme();

    void OnDestroy() override;

private:
    void StopListening();

    std::shared_ptr<Api::Popups::PopupSettings> _settings;
    std::shared_ptr<Api::Popups::PopupBaseModel> _model;
    std::shared_ptr<Api::Popups::CallBackExecutor> _executor;
    Platform::Disposable _modelChanged;
    Platform::Rx::CompositeDisposable _buttons;
};

} // namespace Drapo::PresentationLayer::Views::Popup
