#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Framework/InGamePopup/BaseViewTransition.h"
#include "Framework/InGamePopup/InGamePopupConfig.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Unit.h"
#include "Platform/DI/TypeName.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Rx/Subject.h"

#include <memory>

namespace Framework::InGamePopup
{

// The one dialog every in-game popup is shown in; while it is showing, further requests wait.
// Showing marks it showing at once (before anything is awaited), then plays its transition in;
// hiding marks it hidden and deactivates it, reports `Hided` and starts its transition out.
// `Dispose` (the registry's clear, as on a reboot) reports `Hided` too and marks the area
// disposed: no request shows anything in it afterwards.
class InGamePopupAreaDialog : public Dialogs::BaseNoTargetDialog
{
public:
    std::shared_ptr<InGamePopupConfig> config;
    // The parent of the popup views.
    Platform::Engine::Ref<Platform::Engine::RectTransform> content;
    Platform::Engine::Ref<BaseViewTransition> transition;

    Platform::Task<> Show() override;
    void Hide() override;
    void Dispose() override;
    bool IsDisposed() const { return _disposed; }

    // A new view from its template under `content` (plain instantiation, without injection);
    // NullReferenceException "Failed to instantiate <type> prefab. The prefab is null" without
    // one.
    template <typename TView> TView& CreatePopup();

    Platform::Rx::Observable<Platform::Unit> Hided() const { return _hided.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    static Platform::Task<> PlayIn(Platform::Engine::Ref<InGamePopupAreaDialog> self);

    Platform::Rx::Subject<Platform::Unit> _hided;
    bool _disposed = false;
};

template <typename TView> TView& InGamePopupAreaDialog::CreatePopup()
{
    const Platform::Engine::Template* prefab = config ? config->template FetchPrefab<TView>() : nullptr;
    if (prefab == nullptr)
        throw Platform::NullReferenceException("Failed to instantiate " + Platform::DI::TypeName<TView>() +
                                               " prefab. The prefab is null");
    if (!content)
        throw Platform::NullReferenceException("The popup area has no content to put a popup in.");
    return Platform::Engine::Object::Instantiate(Platform::Engine::TypedTemplate<TView>(*prefab),
                                                 content.Get());
}

} // namespace Framework::InGamePopup
