#pragma once

#include "Platform/DI/Forward.h"
#include "Platform/Engine/Forward.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine
{

// A scene: a named set of root objects with, for an additive scene, its own child container.
// The scene manager owns the scenes; a scene owns its root objects in their sibling order.
// Objects of a scene are active only once the scene is set up (its installer run, its objects
// built and injected), so nothing of a scene runs its hooks half-made.
class Scene
{
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // The scene's index in the build's scene list (-1 for the engine's own scenes).
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }

    std::size_t RootCount() const { return _roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // The scene's container (an additive scene's child of the root container), or null.
    DI::DiContainer* Container() const { return _container.get(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    Scene(std::string name, int buildIndex);

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    bool _live = false; // set up: its objects may be active
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::unique_ptr<DI::DiContainer> _container;
};

} // namespace Platform::Engine
