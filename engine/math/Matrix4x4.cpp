/*
 * Converts the engine's vectors and quaternions to glm types, does the arithmetic there and
 * converts the result back. TRS composes object transforms, and LookAt is a TRS with a rotation
 * from LookRotation and unit scale. The Multiply methods differ in how much of the matrix they
 * apply.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Engine {

Matrix4x4 Matrix4x4::inverse() const { return Matrix4x4(glm::inverse(m_)); }

Matrix4x4 Matrix4x4::transpose() const { return Matrix4x4(glm::transpose(m_)); }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    glm::vec4 r = m_ * glm::vec4(p.x, p.y, p.z, 1.0f);
    return Vector3(r.x, r.y, r.z) / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    // Column 3 holds the translation, which the mat3 cast drops, so it is added back here.
    glm::vec3 r = glm::mat3(m_) * glm::vec3(p.x, p.y, p.z) + glm::vec3(m_[3]);
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    glm::vec3 r = glm::mat3(m_) * glm::vec3(v.x, v.y, v.z);
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Quaternion q = rot.normalized();
    glm::mat4 m = glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));  // glm's quat takes w first
    // Scaling the columns stretches along the object's own axes: a point is scaled, then rotated,
    // then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(pos.x, pos.y, pos.z, 1.0f);
    return Matrix4x4(m);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    return Matrix4x4(glm::perspective(glm::radians(fov), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    glm::vec4 r = a.m_ * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

}  // namespace Engine
