/*
 * Reduces a world to one 64-bit number by feeding its clocks, random streams and objects through a
 * running hash in a fixed order. Changing the order or adding a field changes the results.
 */
#include "engine/scene/world_hash.h"

#include <cstring>
#include <typeinfo>
#include <vector>

#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace eng {

void Fnv1a::bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h_ ^= p[i];
        h_ *= 1099511628211ull;
    }
}

void Fnv1a::f32(float v) {
    // Negative zero compares equal to zero but has other bits, so it is replaced before the bits
    // are hashed.
    if (v == 0.0f) v = 0.0f;
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bytes(&bits, sizeof bits);
}

uint64_t hashWorldState(const World& world) {
    Fnv1a h;
    const Time& t = world.time();
    h.u64(static_cast<uint64_t>(t.frameCount));
    h.f32(t.timeScale);
    h.f32(static_cast<float>(t.time));
    // random() has no const overload; the streams are just asked for their fingerprints.
    auto& rnd = const_cast<World&>(world).random();
    h.u64(rnd.gameplay.fingerprint());
    h.u64(rnd.visual.fingerprint());
    std::vector<SceneObject*> objects;
    world.findAllObjects(objects);
    for (const SceneObject* o : objects) {
        h.text(o->name());
        h.text(o->tag().name());
        h.u64(static_cast<uint64_t>(o->layer()));
        h.u64(o->activeSelf() ? 1 : 0);
        const Transform& tr = o->transform();
        Vec3 p = tr.position();
        Vec3 s = tr.lossyScale();
        Quat q = tr.rotation();
        for (float v : {p.x, p.y, p.z, s.x, s.y, s.z, q.x, q.y, q.z, q.w}) h.f32(v);
        for (auto& c : o->components()) {
            h.text(typeid(*c).name());
            h.u64(c->enabled() ? 1 : 0);
        }
    }
    return h.value();
}

std::string hashToHex(uint64_t h) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    // Fills from the right, one hex digit per four bits: 0x1f ends in "1f" behind fourteen zeros.
    for (int i = 15; i >= 0; --i, h >>= 4) s[static_cast<size_t>(i)] = digits[h & 0xf];
    return s;
}

}  // namespace eng
