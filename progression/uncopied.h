#pragma once
// A member that a copy of its owner starts without: subscriptions made by a
// component belong to that component, not to its template copies.
namespace rs {

template <class T>
struct Uncopied {
    T value{};
    Uncopied() = default;
    Uncopied(const Uncopied&) {}
    Uncopied& operator=(const Uncopied&) { return *this; }
};

}  // namespace rs
