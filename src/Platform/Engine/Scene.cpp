#include "Platform/Engine/Scene.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Engine
{

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

// The objects left here are freed without hooks (the scene manager destroys them with their hooks
// before, except at the very end of the engine); the container goes after them.
Scene::~Scene()
{
    _roots.clear();
    _container.reset();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

} // namespace Platform::Engine
