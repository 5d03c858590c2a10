#pragma once
// One slot of the TweenManager pool. Internal to engine/tween: game code goes
// through Tween and Sequence handles.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <variant>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {
class Transform;
}

namespace eng::detail {

inline constexpr uint32_t kNoTween = std::numeric_limits<uint32_t>::max();

// Up to four floats: enough for a Color, the widest tweened value.
using Channels = std::array<float, 4>;

template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};
using ValueAccess = std::variant<std::monostate, Accessor<float>, Accessor<Vec2>, Accessor<Vec3>, Accessor<Color>>;

enum class TweenKind : uint8_t { Value, Transform, Shake, Sequence, Callback };
enum class TransformProp : uint8_t {
    Position, PositionX, PositionY,
    LocalPosition, LocalPositionX, LocalPositionY,
    Scale, ScaleX, ScaleY,
    LocalZAngle,
};
enum class SlotState : uint8_t { Free, Live, Dead };

struct SequenceItem {
    uint32_t index;
    double at;    // start in the sequence's timeline
    double span;  // its delay plus all its loops
};

struct TweenRecord {
    uint32_t generation = 1;  // bumped when the tween dies: handles go inert at once
    uint32_t version = 0;     // bumped on kill and restart: playback in progress stops
    SlotState state = SlotState::Free;
    TweenKind kind = TweenKind::Value;
    uint32_t parent = kNoTween;  // owning sequence

    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: forever
    double delay = 0;
    double delayLeft = 0;
    double duration = 0;  // one loop

    // Playback.
    double pos = 0;  // seconds since the delay, all loops
    int pass = 0;    // loop the playhead is in
    int done = 0;    // loops finished
    double u = 0;    // sequences: playhead in the sequence's own timeline (runs back in yoyo passes)
    bool begun = false;   // start values read
    bool fresh = true;    // sequences: the next move also counts its starting point
    bool paused = false;
    bool unscaled = false;
    bool relative = false;

    ObjectId target;  // for killTweensOf and isTweening
    ObjectId guard;   // once this object is gone the tween does nothing more

    // Value and transform tweens.
    ValueAccess access;
    Transform* transform = nullptr;
    TransformProp prop = TransformProp::Position;
    int channels = 1;
    Channels endValue{}, from{}, to{};

    // Shakes: offsets are added to the local position rather than written over it.
    std::vector<Vec2> path;  // waypoints after the rest point; the shake returns to rest after the last
    bool snapping = false;
    bool shakeListed = false;  // in the manager's list of applied offsets
    Vec3 offset, appliedOffset, base, lastWritten;

    // Sequences.
    std::vector<SequenceItem> items;  // sorted by `at`, ties in insertion order
    double lastAt = 0;                // where the last appended or joined tween started

    // Callback items keep their function in onComplete.
    std::function<void()> onComplete, onUpdate, onStepComplete;

    bool finite() const { return loops >= 0; }
    double totalDuration() const { return finite() ? duration * loops : std::numeric_limits<double>::infinity(); }
    bool complete() const { return finite() && done >= loops; }
};

}  // namespace eng::detail
