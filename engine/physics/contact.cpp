#include "engine/physics/contact.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {

// Digit d (0 = least significant) of the 128-bit key seqA:seqB.
inline uint32_t digit(const Contact& c, int d) {
    uint64_t word = d < 8 ? c.seqB : c.seqA;
    return static_cast<uint32_t>(word >> ((d & 7) * 8)) & 0xffu;
}

}  // namespace

void sortContacts(std::vector<Contact>& contacts, std::vector<Contact>& scratch) {
    const size_t n = contacts.size();
    if (n < 64) {
        std::sort(contacts.begin(), contacts.end());
        return;
    }
    // Creation sequences are small numbers: only the low bytes can differ,
    // so passes stop at the highest byte any key uses.
    uint64_t usedA = 0, usedB = 0;
    for (const Contact& c : contacts) {
        usedA |= c.seqA;
        usedB |= c.seqB;
    }
    auto bytesOf = [](uint64_t v) {
        int b = 0;
        for (; v; v >>= 8) ++b;
        return b;
    };
    const int bytesB = bytesOf(usedB), bytesA = bytesOf(usedA);
    std::array<std::array<uint32_t, 256>, 16> counts{};
    for (const Contact& c : contacts) {
        for (int d = 0; d < bytesB; ++d) ++counts[static_cast<size_t>(d)][digit(c, d)];
        for (int d = 8; d < 8 + bytesA; ++d) ++counts[static_cast<size_t>(d)][digit(c, d)];
    }
    scratch.resize(n);
    std::vector<Contact>* src = &contacts;
    std::vector<Contact>* dst = &scratch;
    for (int d = 0; d < 16; ++d) {
        if ((d < 8 && d >= bytesB) || d >= 8 + bytesA) continue;
        std::array<uint32_t, 256>& count = counts[static_cast<size_t>(d)];
        if (count[digit((*src)[0], d)] == n) continue;  // one bucket holds everything
        uint32_t sum = 0;
        for (uint32_t& k : count) {
            uint32_t c = k;
            k = sum;
            sum += c;
        }
        for (const Contact& c : *src) (*dst)[count[digit(c, d)]++] = c;
        std::swap(src, dst);
    }
    if (src != &contacts) contacts.swap(scratch);
}

}  // namespace eng
