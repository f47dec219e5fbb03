#pragma once

#include "Api/Scenes/ISceneService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

#include <vector>

namespace Drapo::ApplicationLayer::Scenes
{

// The record of loaded additive scenes (one instance for the run; emptied only by `ClearAll` at
// a reboot). Each scene is recorded at most once.
class SceneService final : public ISceneService
{
public:
    using Inject = Platform::DI::Constructor<>;

    Platform::Rx::Observable<TypedScene> OnSceneFocusChange() override { return _onSceneFocusChange.AsObservable(); }
    TypedScene CurrentScene() const override;
    void Load(TypedScene scene) override;
    void Unload(TypedScene scene) override;
    void ClearAll() override { _typedScenes.clear(); }

private:
    Platform::Rx::Subject<TypedScene> _onSceneFocusChange;
    std::vector<TypedScene> _typedScenes;
};

} // namespace Drapo::ApplicationLayer::Scenes
