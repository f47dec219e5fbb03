/*
 * Keeps one live dialog per concrete type, plus a separate list of dialogs handed out as open.
 * `GetDialog` takes a dialog from `_dialogs` or loads it, then appends it to `_openPopups`.
 * `HideLast` prunes that list and tries to hide its topmost entry, while `HideAll` and `ClearAll`
 * walk `_dialogs`. Both lists hold `Ref`s, which read as empty once the engine has destroyed the
 * object, so they are tested before use.
 */
#include "Framework/Dialogs/DialoguesSystem.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <optional>

namespace Framework::Dialogs
{

using Platform::Engine::GameObject;
using Platform::Engine::Ref;

namespace
{

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

} // namespace

// The container is kept as a plain pointer and must outlive the registry. A null logger is
// replaced by the default one.
DialoguesSystem::DialoguesSystem(Platform::DI::DiContainer& container,
                                 Platform::Engine::Template canvasPrefab,
                                 std::shared_ptr<Platform::ILogger> logger)
    : _projectContainer(&container), _canvasHolderPrefab(std::move(canvasPrefab)),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
}

DialoguesSystem::~DialoguesSystem() = default;

GameObject& DialoguesSystem::DialogCanvas()
{
    // Made on first use, and made again if the earlier canvas has been destroyed.
    if (GameObject* canvas = _dialogCanvas.Get())
        return *canvas;
    GameObject& made = Platform::Engine::Object::Instantiate(_canvasHolderPrefab);
    // Keeps the canvas, and the dialogs under it, through scene changes.
    Platform::Engine::Object::DontDestroyOnLoad(made);
    _dialogCanvas = Ref<GameObject>(made);
    return made;
}

// Gives null both for a type never added and for one whose dialog was destroyed; `Get` throws in
// the same two cases.
BaseDialog* DialoguesSystem::Find(std::type_index dialogType) const
{
    for (const auto& entry : _dialogs)
        if (entry.type == dialogType)
            return entry.dialog.Get();
    return nullptr;
}

BaseDialog& DialoguesSystem::Get(std::type_index dialogType) const
{
    for (const auto& entry : _dialogs)
        if (entry.type == dialogType)
        {
            if (BaseDialog* dialog = entry.dialog.Get())
                return *dialog;
            break;
        }
    throw Platform::KeyNotFoundException("Failed to get dialog " + Platform::DI::TypeName(dialogType) +
                                         " from DialogDictionary");
}

void DialoguesSystem::Add(std::type_index dialogType, BaseDialog& dialog)
{
    for (auto& entry : _dialogs)
    {
        if (entry.type != dialogType)
            continue;
        if (entry.dialog)
            throw Platform::ArgumentException("dialog with type " + Platform::DI::TypeName(dialogType) +
                                              " already exists in Dialogs dictionary");
        // A dialog destroyed outside ClearAll (with its canvas) counts as gone: its type may be
        // made again.
        entry.dialog = Ref<BaseDialog>(dialog);
        return;
    }
    _dialogs.push_back({dialogType, Ref<BaseDialog>(dialog)});
}

Platform::Task<Ref<BaseDialog>> DialoguesSystem::GetDialog(std::type_index dialogType, std::string typeName)
{
    // A dialog found here is listed again on each request, so `_openPopups` may hold it several
    // times.
    if (Find(dialogType) != nullptr)
    {
        BaseDialog& dialog = Get(dialogType);
        _openPopups.emplace_back(dialog);
        return Platform::Task<Ref<BaseDialog>>::FromResult(Ref<BaseDialog>(dialog));
    }
    std::optional<Platform::Task<Ref<BaseDialog>>> started;
    try
    {
        started.emplace(Load(dialogType, std::move(typeName)));
    }
    catch (...)
    {
        // An exception thrown by `Load` itself becomes a failed task, so callers meet errors in
        // one place, at the await.
        return Platform::Task<Ref<BaseDialog>>::FromException(std::current_exception());
    }
    Platform::Task<Ref<BaseDialog>> loading = std::move(*started);
    // A load that is already done is listed before returning, so the dialog counts as open as soon
    // as the caller has the task.
    if (loading.IsCompletedSuccessfully())
    {
        _openPopups.push_back(loading.Result());
        return loading;
    }
    return ListWhenLoaded(weak_from_this(), std::move(loading));
}

Platform::Task<Ref<BaseDialog>> DialoguesSystem::ListWhenLoaded(std::weak_ptr<DialoguesSystem> self,
                                                                Platform::Task<Ref<BaseDialog>> loading)
{
    // A failed load rethrows here, and nothing is listed.
    Ref<BaseDialog> dialog = co_await loading;
    // The weak pointer lets the registry be destroyed during the load; the caller still receives
    // the dialog, only the listing is skipped.
    if (auto registry = self.lock())
        registry->_openPopups.push_back(dialog);
    co_return dialog;
}

void DialoguesSystem::HideAll()
{
    // Over a copy: a hide may load or clear dialogs.
    const std::vector<Entry> dialogs = _dialogs;
    for (const auto& entry : dialogs)
    {
        // Read at its turn, not up front: an earlier hide may have destroyed this dialog.
        BaseDialog* dialog = entry.dialog.Get();
        if (dialog != nullptr && dialog->IsShowing())
            dialog->Hide();
    }
}

// Returns true only when a dialog was told to hide.
bool DialoguesSystem::HideLast()
{
    Logger().Log(LogTag,
                 "Cleanup open Popups \nOpenPopupCount = " + std::to_string(_openPopups.size()) + "\n");
    // Must run before the loops below, which dereference entries without a test. It goes by the
    // object's active state, not `IsShowing`, so a dialog still active during a hide animation
    // stays listed.
    std::erase_if(_openPopups, [](const Ref<BaseDialog>& entry)
                  { return !entry || !entry->GetGameObject().ActiveSelf(); });
    std::string report =
        "Popups Left after cleanup \nOpenPopupCount = " + std::to_string(_openPopups.size()) + "\n";
    for (const auto& entry : _openPopups)
        report += entry->GetGameObject().Name() + "| IsHidden : " + Bool(!entry->IsShowing()) +
                  "| Active: " + Bool(entry->GetGameObject().ActiveSelf());
    Logger().Log(LogTag, report);
    if (_openPopups.empty())
        return false;
    // The highest sibling index wins, as later siblings are drawn on top: with indexes 2, 5 and 3
    // the second entry is chosen, whatever the order of opening.
    auto top = _openPopups.begin();
    for (auto it = _openPopups.begin(); it != _openPopups.end(); ++it)
        if ((*it)->GetTransform().GetSiblingIndex() > (*top)->GetTransform().GetSiblingIndex())
            top = it;
    BaseDialog& candidate = **top;
    // A top dialog that ignores navigation blocks the request; the ones beneath it are not tried.
    if (candidate.IgnoreNavigation())
        return false;
    Logger().Log(LogTag, "Initiated Hiding " + candidate.GetGameObject().Name());
    candidate.Hide();
    return true;
}

void DialoguesSystem::ClearAll()
{
    // Iterates over a copy because `Dispose` is subclass code and may change `_dialogs`.
    const std::vector<Entry> dialogs = _dialogs;
    for (const auto& entry : dialogs)
    {
        BaseDialog* dialog = entry.dialog.Get();
        if (dialog == nullptr)
            continue;
        dialog->Dispose();
        // Looked up again since `Dispose` may itself have destroyed the object, leaving `dialog`
        // dangling.
        if (BaseDialog* alive = entry.dialog.Get())
            Platform::Engine::Object::Destroy(alive->GetGameObject());
    }
    // Both lists are emptied only after the loop, so a `Dispose` can still find the other dialogs
    // through the registry.
    _openPopups.clear();
    _dialogs.clear();
}

} // namespace Framework::Dialogs
