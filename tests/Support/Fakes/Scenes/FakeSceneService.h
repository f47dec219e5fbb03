#pragma once

#include "Api/Scenes/ISceneService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The scene record logging its loads and unloads ("Load(DressUp)"); the current scene is
// `current` (the first scene until set) and `focusChanged` raises a focus change.
class FakeSceneService : public Drapo::ApplicationLayer::Scenes::ISceneService
{
public:
    using TypedScene = Drapo::ApplicationLayer::Scenes::TypedScene;

    Platform::Rx::Observable<TypedScene> OnSceneFocusChange() override { return focusChanged.AsObservable(); }
    TypedScene CurrentScene() const override { return current; }
    void Load(TypedScene scene) override { calls.Record("Load", scene); }
    void Unload(TypedScene scene) override { calls.Record("Unload", scene); }
    void ClearAll() override { calls.Record("ClearAll"); }

    TypedScene current{};
    Platform::Rx::Subject<TypedScene> focusChanged;
    CallLog calls;
};

} // namespace Support::Fakes
