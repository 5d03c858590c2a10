/*
 * Gives objects table slots and reuses freed ones, latest first, under a new generation.
 */
#include "engine/scene/object.h"

namespace eng {

std::vector<uint32_t>& ObjectRegistry::freeList() {
    static std::vector<uint32_t> f;
    return f;
}

ObjectId ObjectRegistry::add(Object* obj) {
    auto& s = slots();
    auto& f = freeList();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[index].object = obj;
    return {index, s[index].generation};
}

void ObjectRegistry::remove(ObjectId id) {
    auto& s = slots();
    // A second removal with the same id stops here, so no slot is listed as free twice.
    if (id.index == 0 || id.index >= s.size() || s[id.index].generation != id.generation) return;
    s[id.index].object = nullptr;
    // Slot 5 freed at generation 1 is reissued as {5, 2}, and a handle holding {5, 1} finds null.
    ++s[id.index].generation;
    if (s[id.index].generation == 0) s[id.index].generation = 1;
    freeList().push_back(id.index);
    ++removals_;
}

size_t ObjectRegistry::liveCount() {
    size_t n = 0;
    for (const Slot& slot : slots())
        if (slot.object) ++n;
    return n;
}

}  // namespace eng
