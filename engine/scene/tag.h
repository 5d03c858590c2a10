#pragma once
// Tags are interned names, compared as small integers on hot paths (contacts).
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Tag {
public:
    constexpr Tag() = default;
    explicit Tag(std::string_view name) : id_(intern(name)) {}
    const std::string& name() const;
    uint16_t id() const { return id_; }
    bool operator==(const Tag&) const = default;
    static Tag untagged() { return {}; }

private:
    static uint16_t intern(std::string_view name);
    uint16_t id_ = 0;  // 0 = "Untagged"
};

}  // namespace eng
