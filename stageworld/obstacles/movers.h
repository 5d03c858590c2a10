#pragma once
// What gives obstacles and shots their character: bounces off the play
// area's borders, a snake of parts each following the one before, steady
// acceleration or growth, and a short sideways chase of a target.
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace eng {
class Body2D;
class Random;
class Task;
class Transform;
}  // namespace eng

namespace sw {

class BorderBounce : public eng::ComponentT<BorderBounce> {
public:
    eng::Ref<eng::Body2D> rigidbody;
    float m_rightBorder = 3.5f, m_leftBorder = -3.5f, m_topBorder = 4.5f, m_bottomBorder = -7.5f;
    int m_totalBounces = 6;
    int m_randomAmplitude = 0;
    int m_remainingBounces = 6;

    // A whole number in [-amplitude, amplitude - 1]; 0 when that is empty.
    static int bounceOffset(int amplitude, eng::Random& random);
    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

class SnakePart : public eng::ComponentT<SnakePart> {
public:
    eng::Ref<eng::Body2D> rigidbody;
    eng::Ref<eng::SceneObject> m_nextObject;
    float m_partLength = 1;

    eng::Transform* nextPart() const;
    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Ref<eng::SceneObject> m_nextPart;
};

class SpeedModifier : public eng::ComponentT<SpeedModifier> {
public:
    eng::Ref<eng::Body2D> rigidbody;
    float m_speedModifier = 1;
    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

class ScaleModifier : public eng::ComponentT<ScaleModifier> {
public:
    float m_scaleModifier = 1;
    void onUpdate() override;
};

class FollowTarget : public eng::ComponentT<FollowTarget> {
public:
    static constexpr float kDuration = 1.5f;
    eng::Ref<eng::SceneObject> target;
    float m_multiplier = 1;
    void onStart() override;

private:
    eng::Task follow();
};

}  // namespace sw
