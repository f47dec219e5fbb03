#pragma once

#include "Framework/Dialogs/BaseDialog.h"
#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInitializable.h"
#include "Platform/DI/TypeName.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Template.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Framework::Dialogs
{

// The registry of the game's dialogs: exactly one instance per concrete dialog type, made the
// first time it is asked for (`Get`, `Show`, `Hide`) as an inactive child of one dialog canvas
// that survives scene loads, and kept until `ClearAll` (the reboot, and the container's
// teardown) disposes and destroys them all; the next request then makes a new one.
//
// The open list: every `Get` (the ones of Show and Hide included) appends the dialog to it, also
// when it already stands there; it shrinks only in `HideLast`'s clean-up and in `ClearAll`.
// `HideLast` (the back key) first drops the entries that were destroyed or whose object is not
// active itself, then hides the entry drawn on top (the highest sibling index under the canvas;
// the earliest entry among equals), unless that one ignores navigation.
//
// Injection: a dialog is instantiated through the container of the additive scene that is set
// up at the time (`SetSceneContainer`, or a DialogSystemSceneContainerSetter in the scene), else
// the application's; it stays registered after that scene is unloaded. Loading completes within
// the call, so two requests for one type in a frame cannot make two instances.
//
// The registry is made with the application's container and lives for the run; it does not own
// the dialogs (the scene tree does) and holds them by weak handles. Main thread only.
class DialoguesSystem : public Platform::DI::IInitializable,
                        public Platform::IDisposable,
                        public std::enable_shared_from_this<DialoguesSystem>
{
public:
    static constexpr const char* LogTag = "DialoguesSystem";

    DialoguesSystem(Platform::DI::DiContainer& container, Platform::Engine::Template canvasPrefab,
                    std::shared_ptr<Platform::ILogger> logger);
    ~DialoguesSystem() override;
    DialoguesSystem(const DialoguesSystem&) = delete;
    DialoguesSystem& operator=(const DialoguesSystem&) = delete;

    // The one instance of TDialog (made and registered when missing), listed as open.
    template <typename TDialog> Platform::Task<Platform::Engine::Ref<TDialog>> Get();
    template <typename TDialog> Platform::Task<> Show();
    template <typename TDialog, typename TModel> Platform::Task<> Show(TModel model);
    // Gets the dialog (so one never loaded is made and listed first) and hides it, whatever it
    // shows.
    template <typename TDialog> Platform::Task<> Hide();
    // The registered instance of TDialog while it is alive, else null; nothing is made or listed.
    template <typename TDialog> TDialog* Loaded() const
    {
        return dynamic_cast<TDialog*>(Find(std::type_index(typeid(TDialog))));
    }

    // Hides every registered dialog that is alive and showing, in registration order.
    void HideAll();
    // The back key: true when a dialog was hidden.
    bool HideLast();
    void ClearAll();
    void SetSceneContainer(Platform::DI::DiContainer* container) { _sceneContainer = container; }
    Platform::DI::DiContainer* SceneContainer() const { return _sceneContainer; }

    void Initialize() override {}
    void Dispose() override { ClearAll(); }

    // The scene container while one is set, else the application's.
    Platform::DI::DiContainer& Container() const
    {
        return _sceneContainer ? *_sceneContainer : *_projectContainer;
    }
    // The dialog canvas, made (and kept across scene loads) when there is none.
    Platform::Engine::GameObject& DialogCanvas();
    std::size_t OpenPopupCount() const { return _openPopups.size(); }

protected:
    // Makes and registers an instance of the dialog type (`typeName` its full name).
    virtual Platform::Task<Platform::Engine::Ref<BaseDialog>> Load(std::type_index dialogType,
                                                                   std::string typeName) = 0;
    void Add(std::type_index dialogType, BaseDialog& dialog);
    Platform::ILogger& Logger() const { return *_logger; }
    const Platform::Engine::Template& CanvasHolderPrefab() const { return _canvasHolderPrefab; }

private:
    struct Entry
    {
        std::type_index type;
        Platform::Engine::Ref<BaseDialog> dialog;
    };

    BaseDialog* Find(std::type_index dialogType) const;
    BaseDialog& Get(std::type_index dialogType) const;
    Platform::Task<Platform::Engine::Ref<BaseDialog>> GetDialog(std::type_index dialogType,
                                                                std::string typeName);
    static Platform::Task<Platform::Engine::Ref<BaseDialog>>
    ListWhenLoaded(std::weak_ptr<DialoguesSystem> self,
                   Platform::Task<Platform::Engine::Ref<BaseDialog>> loading);
    template <typename TDialog>
    static Platform::Task<Platform::Engine::Ref<TDialog>>
    Cast(Platform::Task<Platform::Engine::Ref<BaseDialog>> dialog);
    template <typename TDialog>
    static Platform::Task<> ShowAsync(Platform::Task<Platform::Engine::Ref<TDialog>> got);
    template <typename TDialog, typename TModel>
    static Platform::Task<> ShowWithAsync(Platform::Task<Platform::Engine::Ref<TDialog>> got, TModel model);
    template <typename TDialog>
    static Platform::Task<> HideAsync(Platform::Task<Platform::Engine::Ref<TDialog>> got);

    std::vector<Entry> _dialogs;
    Platform::DI::DiContainer* _projectContainer;
    Platform::DI::DiContainer* _sceneContainer = nullptr;
    Platform::Engine::Template _canvasHolderPrefab;
    std::vector<Platform::Engine::Ref<BaseDialog>> _openPopups;
    Platform::Engine::Ref<Platform::Engine::GameObject> _dialogCanvas;
    std::shared_ptr<Platform::ILogger> _logger;
};

template <typename TDialog> Platform::Task<Platform::Engine::Ref<TDialog>> DialoguesSystem::Get()
{
    static_assert(std::is_base_of_v<BaseDialog, TDialog>, "dialogs derive from BaseDialog");
    return Cast<TDialog>(GetDialog(std::type_index(typeid(TDialog)), Platform::DI::TypeName<TDialog>()));
}

template <typename TDialog> Platform::Task<> DialoguesSystem::Show()
{
    static_assert(std::is_base_of_v<BaseNoTargetDialog, TDialog>,
                  "shown without a model: a BaseNoTargetDialog");
    return ShowAsync<TDialog>(Get<TDialog>());
}

template <typename TDialog, typename TModel> Platform::Task<> DialoguesSystem::Show(TModel model)
{
    static_assert(std::is_base_of_v<BaseTargetDialog<TModel>, TDialog>,
                  "shown with a model: a BaseTargetDialog of that model");
    return ShowWithAsync<TDialog, TModel>(Get<TDialog>(), std::move(model));
}

template <typename TDialog> Platform::Task<> DialoguesSystem::Hide()
{
    return HideAsync<TDialog>(Get<TDialog>());
}

template <typename TDialog>
Platform::Task<Platform::Engine::Ref<TDialog>>
DialoguesSystem::Cast(Platform::Task<Platform::Engine::Ref<BaseDialog>> dialog)
{
    Platform::Engine::Ref<BaseDialog> loaded = co_await dialog;
    co_return Platform::Engine::Ref<TDialog>(dynamic_cast<TDialog*>(loaded.Get()));
}

template <typename TDialog>
Platform::Task<> DialoguesSystem::ShowAsync(Platform::Task<Platform::Engine::Ref<TDialog>> got)
{
    Platform::Engine::Ref<TDialog> dialog = co_await got;
    Platform::Task<> shown = dialog->Show();
    co_await shown;
}

template <typename TDialog, typename TModel>
Platform::Task<> DialoguesSystem::ShowWithAsync(Platform::Task<Platform::Engine::Ref<TDialog>> got,
                                                TModel model)
{
    Platform::Engine::Ref<TDialog> dialog = co_await got;
    Platform::Task<> shown = dialog->Show(std::move(model));
    co_await shown;
}

template <typename TDialog>
Platform::Task<> DialoguesSystem::HideAsync(Platform::Task<Platform::Engine::Ref<TDialog>> got)
{
    Platform::Engine::Ref<TDialog> dialog = co_await got;
    dialog->Hide();
}

} // namespace Framework::Dialogs
