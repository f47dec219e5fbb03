#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Sprites/SpriteMaskInteraction.h"

#include <cstdint>
#include <optional>

namespace Platform::Engine
{

// Draws a sprite in the world, placed by its object's transform: the sprite's pivot sits on the
// object's position and the sprite spans its pixels at its pixels per unit. The cameras draw the
// enabled renderers of the layers they see back to front by sorting order (a larger order is
// drawn later, on top); renderers of one order are drawn farther first (a larger z), then in the
// order they were enabled. The colour multiplies the sprite's pixels. Without a sprite, or with a
// destroyed texture, nothing is drawn.
//
// `Enabled` switches drawing off and on (a disabled renderer keeps its sprite). Main thread only.
class SpriteRenderer final : public Behaviour
{
public:
    ~SpriteRenderer() override;

    const std::optional<::Platform::Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::optional<::Platform::Engine::Sprite> value) { _sprite = std::move(value); }
    ::Platform::Engine::Color Color() const { return _color; }
    void SetColor(const ::Platform::Engine::Color& value) { _color = value; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }
    SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { _maskInteraction = value; }

    // When the renderer was last enabled, in the order of the whole sprite world (ties of the
    // draw order).
    std::uint64_t EnableSequence() const { return _enableSequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<::Platform::Engine::Sprite> _sprite;
    ::Platform::Engine::Color _color = ::Platform::Engine::Color::White();
    int _sortingOrder = 0;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    std::uint64_t _enableSequence = 0;
};

} // namespace Platform::Engine
