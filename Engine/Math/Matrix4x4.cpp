/*
 * Builds translation, rotation, scale, projection and view matrices, and inverts or transposes
 * existing ones. A new Matrix4x4 is the identity, so a builder that starts from it writes just the
 * entries that differ. Vectors are columns, so the rightmost factor of a product acts first, which
 * fixes the order of steps in TRS and View. Both projections expect depth to grow along +z in
 * front of the eye.
 */
#include "Engine/Math/Matrix4x4.h"

namespace Engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t)
{
    Matrix4x4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// The columns of a rotation matrix are the images of the x, y and z axes, so turning those three
// vectors by q gives the whole 3x3 part.
Matrix4x4 Matrix4x4::Rotate(Quaternion q)
{
    const Vector3 right = q * Vector3::Right();
    const Vector3 up = q * Vector3::Up();
    const Vector3 forward = q * Vector3::Forward();
    Matrix4x4 r;
    for (int row = 0; row < 3; ++row) {
        r(row, 0) = right[row];
        r(row, 1) = up[row];
        r(row, 2) = forward[row];
    }
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s)
{
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

// Gives Translate(t) * Rotate(q) * Scale(s) without the two products: each scale factor multiplies
// a column of the rotation, and t fills the last column. With s.x = 2, no rotation and t.x = 5, x
// = 3 becomes 3 * 2 + 5 = 11.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s)
{
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float nearPlane, float farPlane)
{
    // View space looks along +z; clip z runs -1..1 as GL expects.
    const float f = 1.0f / std::tan(fovY * Deg2Rad * 0.5f);
    // Starts from zero because entry (3, 3) must be 0: the bottom row then copies view z into w,
    // and the later divide by w shrinks distant things.
    Matrix4x4 r = Zero();
    // The angle is vertical, so just x is divided by aspect. A point on the upper edge of the view
    // has y / z = tan(fovY / 2) and lands on 1.
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 the two entries are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives
    // 3 / 3 = 1. The planes must differ.
    r(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    Matrix4x4 r;
    // Each axis maps its range linearly to -1..1, and w stays 1. Left 0 and right 10 give scale
    // 0.2 and offset -1, so x = 10 becomes 1. The two ends of a range must differ.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (farPlane - nearPlane);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::View(Vector3 position, Quaternion rotation)
{
    // Undoes the eye's own transform in reverse order: the position is subtracted first, while
    // still in world axes, then the rotation is undone.
    return Rotate(Quaternion::Inverse(rotation)) * Translate(-position);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    const Vector4 r = *this * Vector4(p, 1.0f);
    // A point with w = 0 has no finite position and comes back as the zero vector instead of
    // infinities.
    const float inverseW = r.w != 0.0f ? 1.0f / r.w : 0.0f;
    return {r.x * inverseW, r.y * inverseW, r.z * inverseW};
}

Matrix4x4 Matrix4x4::Transposed() const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            r(row, column) = (*this)(column, row);
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const
{
    // inv first receives the adjugate, the transposed cofactors; dividing it by the determinant
    // gives the inverse.
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14]
        + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14]
        - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13]
        + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13]
        - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14]
        - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14]
        + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13]
        - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13]
        + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7]
        - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14]
        - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13]
        + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13]
        - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7]
        + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7]
        - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7]
        + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6]
        - a[8] * a[2] * a[5];
    // The first row of the adjugate times the first column of the matrix is the determinant, so no
    // further cofactors are needed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r = Zero();
    // A matrix without an inverse, such as a scale with a zero factor, returns all zeros.
    if (det == 0.0f)
        return r;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] * det;
    return r;
}

} // namespace Engine
