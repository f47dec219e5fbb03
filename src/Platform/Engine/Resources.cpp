/*
 * Hands the request for freeing unused assets to the running engine.
 */
#include "Platform/Engine/Resources.h"

#include "Platform/Engine/Engine.h"

namespace Platform::Engine
{

AsyncOperation Resources::UnloadUnusedAssets()
{
    return Engine::Require().UnloadUnusedAssets();
}

} // namespace Platform::Engine
