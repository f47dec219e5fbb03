#pragma once

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <memory>
#include <optional>

namespace Framework::Dialogs
{

// The base of every dialog: an engine component on the root of the dialog's template, which the
// registry (DialoguesSystem) makes once per type and shows, hides and clears. Every hide raises
// `Close` and completes the close waits begun before it (`WaitForClosed`); a wait begun after a
// hide completes at the next one. `hideOnAwake` hides the dialog as its object is created; the
// optional close and outside buttons hide it (the most derived `Hide`) from its first frame until
// it is destroyed. `Dispose` is called by the registry's clear just before the object is
// destroyed: subclasses release their resources there. Main thread only.
class BaseDialog : public Platform::Engine::Behaviour, public Platform::IDisposable
{
public:
    // Set by the template.
    bool hideOnAwake = false;
    // The back key must not close this dialog.
    bool ignoreNavigation = false;
    Platform::Engine::Ref<Platform::Engine::Button> closeButton;
    Platform::Engine::Ref<Platform::Engine::Button> outsideButton;

    void Construct(std::shared_ptr<Core::Builders::PresenterBuilder> builder);
    using InjectMethod = Platform::DI::Method<&BaseDialog::Construct>;

    virtual bool IsShowing() const = 0;
    virtual void SetIsShowing(bool value) = 0;
    bool IgnoreNavigation() const { return ignoreNavigation; }

    virtual void Hide();
    void Dispose() override {}
    // Ends at the next hide.
    Platform::Task<> WaitForClosed();

    Platform::Engine::UIEvent<>& Close() { return _close; }

protected:
    BaseDialog() = default;

    void Awake() override;
    void Start() override;

    // The presenter builder of the container that made the dialog (null until injected).
    std::shared_ptr<Core::Builders::PresenterBuilder> Builder;

private:
    std::optional<Platform::TaskCompletionSource<>> _closingCompletionSource;
    Platform::Engine::UIEvent<> _close;
};

} // namespace Framework::Dialogs
