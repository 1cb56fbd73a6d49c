/*
 * Holds a 4x4 transform in sixteen floats and applies it to vectors and other matrices. Entries
 * are addressed as (row, column), which the call operator turns into an index; Column and
 * GetPosition read the column-by-column layout directly. In a product the right factor acts first,
 * so a chain of transforms reads from right to left. The point and vector methods differ in how
 * they treat translation and w.
 */
#pragma once

#include <cstddef>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

/// A 4x4 matrix for column vectors, stored column by column as the GPU reads it.
struct Matrix4x4 {
    // The default is the identity, and the builders that change just a few entries depend on it.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero()
    {
        Matrix4x4 result;
        for (float& value : result.m)
            value = 0;
        return result;
    }

    // Row 1 of column 3 is m[3 * 4 + 1] = m[13], so a translation lies side by side in m[12],
    // m[13] and m[14].
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 Column(int column) const
    {
        const float* first = &m[static_cast<std::size_t>(column) * 4];
        return {first[0], first[1], first[2], first[3]};
    }

    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    /// Left-handed view projection to GL clip space; fovY in degrees.
    static Matrix4x4 Perspective(float fovY, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    /// The world-to-view matrix of an eye at position looking along rotation's forward.
    static Matrix4x4 View(Vector3 position, Quaternion rotation);

    // Rows of this matrix meet columns of b, so (A * B) * v equals A * (B * v). The sums go into a
    // separate matrix because both operands are still being read.
    constexpr Matrix4x4 operator*(const Matrix4x4& b) const
    {
        Matrix4x4 r = Zero();
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += (*this)(row, k) * b(k, column);
                r(row, column) = sum;
            }
        return r;
    }
    constexpr Vector4 operator*(Vector4 v) const
    {
        Vector4 r;
        for (int row = 0; row < 4; ++row)
            r[row] = (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
        return r;
    }

    /// Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Affine transform of a point.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const
    {
        // The bottom row is ignored, which is right when it is 0, 0, 0, 1, as TRS leaves it. A
        // perspective matrix needs MultiplyPoint.
        return {(*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3),
            (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3),
            (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3)};
    }
    // For directions and offsets: column 3 is left out, so translation has no effect, while scale
    // still changes the length.
    constexpr Vector3 MultiplyVector(Vector3 v) const
    {
        return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z,
            (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z,
            (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z};
    }
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
    // Where an affine matrix sends the origin.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

} // namespace Engine
