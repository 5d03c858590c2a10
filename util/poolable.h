#pragma once
// Something a Pool resets when it is freed.
namespace rs {

class Poolable {
public:
    virtual ~Poolable() = default;
    virtual void Reset() = 0;
};

}  // namespace rs
