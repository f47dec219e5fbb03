#pragma once

#include "Api/Scenes/ISceneService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The scene record at the root scene until a load: a loaded scene becomes `current`, an unload or
// a clearing goes back to the root; every call is logged ("Load(DressUp)") and `focusChanged`
// raises a focus change.
class FakeSceneService : public Drapo::ApplicationLayer::Scenes::ISceneService
{
public:
    using TypedScene = Drapo::ApplicationLayer::Scenes::TypedScene;

    Platform::Rx::Observable<TypedScene> OnSceneFocusChange() override { return focusChanged.AsObservable(); }
    TypedScene CurrentScene() const override { return current; }
    void Load(TypedScene scene) override
    {
        calls.Record("Load", scene);
        current = scene;
    }
    void Unload(TypedScene scene) override
    {
        calls.Record("Unload", scene);
        current = TypedScene::Root;
    }
    void ClearAll() override
    {
        calls.Record("ClearAll");
        current = TypedScene::Root;
    }

    TypedScene current = TypedScene::Root;
    Platform::Rx::Subject<TypedScene> focusChanged;
    CallLog calls;
};

} // namespace Support::Fakes
