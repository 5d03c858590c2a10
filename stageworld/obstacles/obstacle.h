#pragma once
// Obstacles: timed sequences of charging objects released on the spawn
// lanes, each with a warning sign shown first.
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace eng {
class Body2D;
class Task;
}  // namespace eng

namespace sw {

class Obstacle : public eng::ComponentT<Obstacle> {
public:
    struct SubObstacleParams {
        bool randomPosition = false;
        int position = 0;  // lane 0..4
        float timeBeforeNext = 0;
        float speed = 10;
        std::string objectToSpawn;  // SubObstacle template
    };

    float m_timeBeforeNextWave = 5;
    float m_speedMultiplier = 1;
    bool m_mirror = false;
    eng::Ref<eng::SceneObject> m_target;
    std::vector<SubObstacleParams> m_subObstaclesParams;

    float timeBeforeNextWave() const { return m_timeBeforeNextWave; }
    void Configure(float speedMultiplier, bool mirror, eng::SceneObject* target);
    int released() const { return m_released; }
    // The lane an entry releases on.
    int laneOf(const SubObstacleParams& p);

    void onStart() override;
    void onDestroy() override { m_destroyed = true; }

private:
    eng::Task run();
    bool m_destroyed = false;
    int m_released = 0;
};

class SubObstacle : public eng::ComponentT<SubObstacle> {
public:
    float m_timeBeforeStart = 1;
    float m_distanceToDestroy = -5;
    eng::Ref<eng::SceneObject> m_warningObject;
    eng::Vec2 m_speed{0, 20};

    bool started() const { return m_started; }
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task run();
    bool m_started = false;
};

}  // namespace sw
