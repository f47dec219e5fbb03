#pragma once

#include "Platform/Engine/GameObject.h"

namespace Framework::Core::Extensions
{

class LudorObjectExtensions
{
public:
    // The object's component of type T, or a newly added one when it has none.
    template <typename T> static T& GetOrAddComponent(Platform::Engine::GameObject& gameObject)
    {
        return gameObject.GetOrAddComponent<T>();
    }
};

} // namespace Framework::Core::Extensions
