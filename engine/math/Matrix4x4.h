#pragma once
// 4x4 transform matrix, column-major, over glm. Left-handed like the rest of the engine: the renderer
// flips Z when it builds OpenGL's view.
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Matrix4x4 {
public:
    // Default is the identity.
    Matrix4x4() = default;
    explicit Matrix4x4(const glm::mat4& m) : m_(m) {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Element at row, column.
    float operator()(int row, int column) const { return m_[column][row]; }
    float& operator()(int row, int column) { return m_[column][row]; }

    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: rotation, scale and translation; no divide.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;

    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    // OpenGL clip space (as the engine we mirror): fov is vertical, in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    // The object-to-world transform of something at from looking at to (not a view matrix: invert for that).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    glm::mat4 ToGlm() const { return m_; }
    static Matrix4x4 FromGlm(const glm::mat4& m) { return Matrix4x4(m); }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return Matrix4x4(a.m_ * b.m_); }
    friend Vector4 operator*(const Matrix4x4& a, const Vector4& v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.m_ == b.m_; }
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

private:
    glm::mat4 m_{1.0f};
};

inline const Matrix4x4 Matrix4x4::identity{};
inline const Matrix4x4 Matrix4x4::zero{glm::mat4(0.0f)};

}  // namespace Engine
