#pragma once
// The enemies' shots of the play scene, one pool per template, kept in the
// shots group: a shot that leaves the field goes back to be fired again.
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "stageworld/common/object_pool.h"

namespace sw {

class ShotPools : public eng::ComponentT<ShotPools> {
public:
    static inline eng::Ref<ShotPools> singleton;
    static ShotPools* instance() { return singleton.get(); }

    ShotPools() = default;
    ShotPools(const ShotPools& o) : ComponentT(o) {}

    // An active shot of that template, made when the pool has none idle;
    // null for an unknown template.
    eng::SceneObject* get(const std::string& templateName);
    int made() const;
    int inUse() const;
    // Every shot in flight goes back (a run is cleared).
    void dismissAll();

    void onCreate() override;
    void onDestroy() override;

private:
    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> m_pools;
};

}  // namespace sw
