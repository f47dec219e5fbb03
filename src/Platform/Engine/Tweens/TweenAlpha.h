#pragma once

// The opacity of a colour, for tweens of the alpha alone (`Tweens::ToAlpha`). `TweenAlpha<C>`
// reads the alpha as 0..1 and gives the colour with another alpha, its other channels kept:
//   static float Get(const C& colour);
//   static C With(const C& colour, float alpha);

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Tweens/TweenValue.h"
#include "Platform/Engine/Vector4.h"

#include <cmath>

namespace Platform::Engine
{

template <typename C> struct TweenAlpha;

template <> struct TweenAlpha<Color>
{
    static float Get(const Color& colour) { return colour.a; }
    static Color With(Color colour, float alpha)
    {
        colour.a = alpha;
        return colour;
    }
};

template <> struct TweenAlpha<Color32>
{
    static float Get(const Color32& colour) { return static_cast<float>(colour.a) / 255.0f; }
    static Color32 With(Color32 colour, float alpha)
    {
        colour.a = TweenValue<Color32>::Channel(alpha * 255.0f);
        return colour;
    }
};

// A colour as four floats (red, green, blue, alpha in x, y, z, w).
template <> struct TweenAlpha<Vector4>
{
    static float Get(const Vector4& colour) { return colour.w; }
    static Vector4 With(Vector4 colour, float alpha)
    {
        colour.w = alpha;
        return colour;
    }
};

} // namespace Platform::Engine
