/*
 * Holds three process-wide lists of non-owning pointers, which the public overloads change through
 * two shared templates, and a counter for sequence numbers.
 */
#include "Platform/Engine/Sprites/Detail/SpriteWorld.h"

#include "Platform/Core/MainThread.h"

#include <algorithm>

namespace Platform::Engine::Detail
{

namespace
{

std::vector<SpriteRenderer*> g_renderers;
std::vector<SpriteMask*> g_masks;
std::vector<Camera*> g_cameras;
std::uint64_t g_sequence = 0;

template <typename T> void AddTo(std::vector<T*>& list, T& item)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Adding a listed item again does nothing and keeps its first position, so one removal is
    // enough to unlist it.
    if (std::find(list.begin(), list.end(), &item) == list.end())
        list.push_back(&item);
}

template <typename T> void RemoveFrom(std::vector<T*>& list, T& item)
{
    // An unlisted item is ignored, so SpriteMask's destructor can repeat the removal done in
    // OnDisable. Erasing keeps the others in order.
    auto found = std::find(list.begin(), list.end(), &item);
    if (found != list.end())
        list.erase(found);
}

} // namespace

void SpriteWorld::Add(SpriteRenderer& renderer)
{
    AddTo(g_renderers, renderer);
}

void SpriteWorld::Remove(SpriteRenderer& renderer)
{
    RemoveFrom(g_renderers, renderer);
}

void SpriteWorld::Add(SpriteMask& mask)
{
    AddTo(g_masks, mask);
}

void SpriteWorld::Remove(SpriteMask& mask)
{
    RemoveFrom(g_masks, mask);
}

void SpriteWorld::Add(Camera& camera)
{
    AddTo(g_cameras, camera);
}

void SpriteWorld::Remove(Camera& camera)
{
    RemoveFrom(g_cameras, camera);
}

const std::vector<SpriteRenderer*>& SpriteWorld::Renderers()
{
    // This is the live list, not a copy: an Add or Remove during a loop over it can invalidate the
    // iterators.
    return g_renderers;
}

const std::vector<SpriteMask*>& SpriteWorld::Masks()
{
    return g_masks;
}

const std::vector<Camera*>& SpriteWorld::Cameras()
{
    return g_cameras;
}

std::uint64_t SpriteWorld::NextSequence()
{
    // Incremented before it is returned, so the first number is 1.
    return ++g_sequence;
}

} // namespace Platform::Engine::Detail
