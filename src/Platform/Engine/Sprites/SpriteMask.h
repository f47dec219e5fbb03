#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Sprite.h"

#include <optional>

namespace Platform::Engine
{

// A shape that hides or shows parts of the sprite renderers that interact with masks: its
// sprite, placed like a renderer's by its object's transform, covers where the sprite's alpha
// exceeds the alpha cutoff (0.2 unless set). An inverted mask covers the rest of its sprite's
// rectangle instead: where the alpha is at or below the cutoff. Nothing outside the sprite's
// rectangle is ever covered. A mask is not drawn itself.
//
// Which renderers a mask acts on: every one, unless a custom range is active; then those whose
// sorting order lies above the back order and at most the front order (back-exclusive,
// front-inclusive: back < order ≤ front). Several masks may act on one renderer: it is inside
// when any of them covers. Masks are culled by layer like renderers. Main thread only.
class SpriteMask final : public Behaviour
{
public:
    ~SpriteMask() override;

    static constexpr float DefaultAlphaCutoff = 0.2f;

    const std::optional<::Platform::Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::optional<::Platform::Engine::Sprite> value) { _sprite = std::move(value); }
    float AlphaCutoff() const { return _alphaCutoff; }
    // Clamped to [0, 1].
    void SetAlphaCutoff(float value);
    bool Inverted() const { return _inverted; }
    void SetInverted(bool value) { _inverted = value; }

    bool IsCustomRangeActive() const { return _customRange; }
    void SetCustomRangeActive(bool value) { _customRange = value; }
    int FrontSortingOrder() const { return _frontSortingOrder; }
    void SetFrontSortingOrder(int value) { _frontSortingOrder = value; }
    int BackSortingOrder() const { return _backSortingOrder; }
    void SetBackSortingOrder(int value) { _backSortingOrder = value; }

    // Whether the mask acts on a renderer of this sorting order (the range rule above).
    bool ActsOn(int sortingOrder) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<::Platform::Engine::Sprite> _sprite;
    float _alphaCutoff = DefaultAlphaCutoff;
    bool _inverted = false;
    bool _customRange = false;
    int _frontSortingOrder = 0;
    int _backSortingOrder = 0;
};

} // namespace Platform::Engine
