#pragma once
// The play panel's gauge: the waves left before the boss, then the boss's
// life with a marker at each phase threshold and an eraser bar that trails
// the life on bigger hits. And the weapon-level icons.
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace eng::ui {
class Image;
}

namespace sw {

class ABoss;

// One bar of a gauge: shows `value` of the gauge's `max` as its fill.
class UIGameProgressGaugeRect : public eng::ComponentT<UIGameProgressGaugeRect> {
public:
    float speed = 2;
    float gaugeMax = 100;
    eng::Ref<eng::ui::Image> m_image;

    float value() const { return m_value; }
    void setValue(float v);
    // Tweens to `v` on real time; a negative duration means speed × the distance.
    void DoFill(float v, float duration, float delay = 0);
    void remapReferences(const eng::CloneMap& map) override;

private:
    float m_value = 0;
};

class UIGameProgressGauge : public eng::ComponentT<UIGameProgressGauge> {
public:
    float min = 0, max = 100;
    eng::Ref<UIGameProgressGaugeRect> m_stageProgression, m_bossHealth, m_bossHealthEraser;
    eng::Ref<eng::SceneObject> m_markerParent;  // markers are placed across its width
    int vibration = 10;
    float strength = 20;

    bool bossShown() const;
    int markers() const { return int(m_markers.size()); }
    float markerAt(int i) const { return m_markerValues[size_t(i)]; }

    void OnBossBegin(ABoss& boss);
    void OnBossLife(float life, float maxLife);
    void OnProgress(float wavesLeft, float total);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void showBoss(bool on);
    float m_shakeLeft = 0, m_shakeTotal = 0, m_sinceJolt = 0;
    eng::Vec2 m_restPosition;
    void clearMarkers();
    std::vector<eng::Ref<eng::SceneObject>> m_markers;
    std::vector<float> m_markerValues;
    bool m_followingBoss = false;
    uint32_t m_beginId = 0, m_diedId = 0, m_progressId = 0, m_lifeId = 0;
};

class UIGameWeaponLevel : public eng::ComponentT<UIGameWeaponLevel> {
public:
    std::vector<eng::Color> upgradesColor;  // [0] the focus fuse (Green), [1] the spread shot (Blue)
    std::vector<eng::Ref<eng::ui::Image>> icons;

    void OnUpgrade(int weapon, int level);
    void OnDowngrade(int weapon, int level);
    void Clear();
    int shown() const;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    uint32_t m_upId = 0, m_downId = 0;
};

}  // namespace sw
