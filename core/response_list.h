#pragma once
// An authored list of calls, wired by scene builders: each entry names its
// target object and method (for the raise log) and carries the call itself.
#include <functional>
#include <string>
#include <vector>

namespace rs {

template <class T = void>
class ResponseList {
public:
    struct Entry {
        std::string target;  // empty: no target object
        std::string method;
        std::function<void(const T&)> call;
    };
    std::vector<Entry> entries;

    void Add(std::string target, std::string method, std::function<void(const T&)> call) {
        entries.push_back({std::move(target), std::move(method), std::move(call)});
    }
    void Invoke(const T& arg) const {
        // By index: a call may append entries; those run from the next invoke.
        const size_t n = entries.size();
        for (size_t i = 0; i < n && i < entries.size(); ++i)
            if (entries[i].call) entries[i].call(arg);
    }
};

template <>
class ResponseList<void> {
public:
    struct Entry {
        std::string target;
        std::string method;
        std::function<void()> call;
    };
    std::vector<Entry> entries;

    void Add(std::string target, std::string method, std::function<void()> call) {
        entries.push_back({std::move(target), std::move(method), std::move(call)});
    }
    void Invoke() const {
        const size_t n = entries.size();
        for (size_t i = 0; i < n && i < entries.size(); ++i)
            if (entries[i].call) entries[i].call();
    }
};

}  // namespace rs
