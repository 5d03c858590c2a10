#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// World values are composed on demand (hierarchies in this game are shallow).
#include <string_view>
#include <vector>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace eng {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *owner_; }

    // Local values.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        refreshPlain();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerDegrees(); }
    void setLocalEulerAngles(Vec3 deg) {
        localRotation_ = Quat::euler(deg);
        refreshPlain();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        refreshPlain();
    }

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerDegrees(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    // Rotation about z in degrees, counter-clockwise from +x; the 2D game's usual angle.
    float zAngle() const { return eulerAngles().z; }
    void setZAngle(float deg);
    float localZAngle() const { return localEulerAngles().z; }
    void setLocalZAngle(float deg);
    Vec3 lossyScale() const;  // world scale, exact without skewed parents
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    void setUp(Vec3 dir);
    void translate(Vec3 d) { setPosition(position() + d); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // keepWorld: keep the world position, rotation and scale (as far as they can be kept).
    void setParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int i) const { return *children_[static_cast<size_t>(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* find(std::string_view name, bool recursive = false) const;
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    Transform& root();

private:
    friend class World;
    friend class SceneObject;
    // Most 2D objects neither turn nor scale; composing with them is then a
    // translation, skipped through where it gives the same bits.
    void refreshPlain() {
        unrotated_ = localRotation_.x == 0 && localRotation_.y == 0 && localRotation_.z == 0 && localRotation_.w == 1;
        unscaled_ = localScale_.x == 1 && localScale_.y == 1 && localScale_.z == 1;
    }
    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    bool unrotated_ = true, unscaled_ = true;
};

}  // namespace eng
