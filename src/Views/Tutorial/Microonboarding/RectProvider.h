#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"

#include <cstddef>
#include <string>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

// Where a guided control is: the rectangle an overlay cuts its hole around.
class RectProvider : public Platform::Engine::Behaviour
{
public:
    // Null when there is none.
    virtual Platform::Engine::RectTransform* Rect() = 0;

protected:
    RectProvider() = default;
};

// A rectangle set in the scene.
class RectReferenceProvider final : public RectProvider
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> rect;

    Platform::Engine::RectTransform* Rect() override { return rect.Get(); }
};

// A child of `rect` (a list's row, a bar's button), found by its index or by its name and kept
// until it no longer answers; `rect` itself while no child matches.
//   By index: a child at `index` becomes the one kept (none when it is no rectangle); an index past
//   the children leaves the one kept before.
//   By name: looked up again while none is kept or the one kept is named otherwise.
class RectChildProvider final : public RectProvider
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> rect;
    std::string childName;
    bool useIndex = false;
    std::size_t index = 0;

    Platform::Engine::RectTransform* Rect() override;

private:
    Platform::Engine::Ref<Platform::Engine::RectTransform> _child;
};

// The rectangle of `target` (a child of `scroll`'s content), the list scrolled to bring it into
// view whenever it is asked for and lies outside: a list may open away from the guided child (past
// the items the player owns, a bar wider than the screen), and the overlay guiding to it keeps the
// list from being scrolled by hand. Without a list, the target's rectangle as it stands.
class RectScrolledIntoViewProvider final : public RectProvider
{
public:
    Platform::Engine::Ref<RectProvider> target;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scroll;

    Platform::Engine::RectTransform* Rect() override;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
