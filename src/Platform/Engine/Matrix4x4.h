#pragma once

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine
{

// A 4×4 matrix of the engine's affine placements (translation, rotation, scale), acting on column
// vectors: `m[row][column]`, and `a * b` applies b first. Transforms give their local-to-world
// and world-to-local matrices in this form, so code that converts many points between spaces
// composes the hierarchy once.
struct Matrix4x4
{
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 Identity() { return {}; }

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale)
    {
        const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
        const float r[3][3] = {
            {1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
            {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
            {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)},
        };
        const float s[3] = {scale.x, scale.y, scale.z};
        const float t[3] = {translation.x, translation.y, translation.z};
        Matrix4x4 result;
        for (int row = 0; row < 3; ++row)
        {
            for (int column = 0; column < 3; ++column)
                result.m[row][column] = r[row][column] * s[column];
            result.m[row][3] = t[row];
        }
        return result;
    }

    constexpr Matrix4x4 operator*(const Matrix4x4& other) const
    {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row)
        {
            for (int column = 0; column < 4; ++column)
            {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k)
                    sum += m[row][k] * other.m[k][column];
                result.m[row][column] = sum;
            }
        }
        return result;
    }

    // A point through the affine part (the last row is taken as 0 0 0 1).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const
    {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // A direction: no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }

    // The inverse of an affine matrix; a singular one (a scale of 0) gives the zero matrix, which
    // sends every point to the origin.
    constexpr Matrix4x4 AffineInverse() const
    {
        const float a = m[0][0], b = m[0][1], c = m[0][2];
        const float d = m[1][0], e = m[1][1], f = m[1][2];
        const float g = m[2][0], h = m[2][1], i = m[2][2];
        const float determinant = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        Matrix4x4 result;
        if (determinant == 0.0f)
        {
            for (auto& row : result.m)
                for (float& value : row)
                    value = 0.0f;
            return result;
        }
        const float inv = 1.0f / determinant;
        const float r[3][3] = {
            {(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv},
            {(f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv},
            {(d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv},
        };
        for (int row = 0; row < 3; ++row)
        {
            for (int column = 0; column < 3; ++column)
                result.m[row][column] = r[row][column];
            result.m[row][3] = -(r[row][0] * m[0][3] + r[row][1] * m[1][3] + r[row][2] * m[2][3]);
        }
        return result;
    }
};

} // namespace Platform::Engine
