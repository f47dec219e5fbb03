#pragma once

namespace Platform::Engine
{

// Four floats, zero by default, compared exactly and without any tolerance.
struct Vector4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr bool operator==(const Vector4&) const = default;
};

} // namespace Platform::Engine
