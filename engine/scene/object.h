#pragma once
// Base of everything a weak handle can point at: scene objects and components.
// Each live Object holds a slot in a process-wide table; the slot's generation
// changes when the object is freed, so stale handles read as gone.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct ObjectId {
    uint32_t index = 0;       // 0 is never a live slot
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool valid() const { return index != 0; }
    constexpr uint64_t packed() const { return (uint64_t(generation) << 32) | index; }
};

class Object;

// Slot table shared by all worlds in the process (ids never collide across them).
class ObjectRegistry {
public:
    static ObjectId add(Object* obj);
    static void remove(ObjectId id);
    static Object* find(ObjectId id) {
        auto& s = slots();
        if (id.index == 0 || id.index >= s.size()) return nullptr;
        const Slot& slot = s[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static size_t liveCount();
    // Counts slots freed so far: while it holds still, raw pointers taken
    // from handles stay valid.
    static uint64_t removals() { return removals_; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Inline: every handle dereference goes through here.
    static std::vector<Slot>& slots() {
        static std::vector<Slot> s(1);  // slot 0 is the null slot
        return s;
    }
    static std::vector<uint32_t>& freeList();
    static inline uint64_t removals_ = 0;
};

class Object {
public:
    Object() : id_(ObjectRegistry::add(this)) {}
    Object(const Object& o) : name_(o.name_), id_(ObjectRegistry::add(this)) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectRegistry::remove(id_); }

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

protected:
    std::string name_;

private:
    ObjectId id_;
};

// Weak handle. Empty once the target's destruction has completed (the end of
// the frame in which it was destroyed); until then it still answers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : id_(obj ? obj->id() : ObjectId{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(ObjectRegistry::find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }

private:
    ObjectId id_;
};

}  // namespace eng
