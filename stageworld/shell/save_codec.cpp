/*
 * Turns a SavedDatas record into checksummed bytes and back. encode() appends fields through
 * Writer, which leaves each length as a zero placeholder and patches it once the bytes after it
 * are known, then adds the CRC. decode() checks the envelope from the outside in (size, magic,
 * format, length, checksum) before forEachField() hands each field to a typed reader chosen by
 * tag. The readers work on views into the caller's buffer. One malformed field under a known tag
 * refuses the whole file, so a partly filled record is never returned.
 */
#include "stageworld/shell/save_codec.h"

#include <array>
#include <cstring>

namespace sw::save_codec {

namespace {

// These values are stored beside each tag, so renumbering one would make the readers refuse
// existing saves.
enum Type : uint8_t { kU32 = 1, kI32 = 2, kBool = 3, kIntList = 4, kRecordMap = 5 };

// Tags of SavedDatas, in field order. Never reuse a tag for another meaning.
enum SavedTag : uint8_t {
    kLastLaunch = 1, kLastQuit = 2, kFirstLaunch = 3, kConsecutiveDays = 4, kTutoDone = 5, kBestScore = 6,
    kLevel = 7, kCoins = 8, kDiamonds = 9, kCadencyLevel = 10, kSelectedSkin = 11, kPowerUps = 12,
    kUnlockedCharacters = 13,
};
// Numbered apart from SavedTag: these occur only inside a character's nested field list, so 1 here
// cannot be mistaken for kLastLaunch.
enum CharacterTag : uint8_t { kPowerLevel = 1, kLifeLevel = 2, kSideArrowsLevel = 3 };

constexpr std::array<uint8_t, 4> kMagic{'S', 'W', 'S', 'V'};
// Magic, format, flags and payload length: 12 bytes. The CRC after the payload adds 4, so no file
// under 16 bytes can be valid.
constexpr size_t kHeaderSize = 4 + 2 + 2 + 4;

// Appends little-endian values to a growing buffer. Places to patch are remembered as offsets, not
// pointers, because push_back may reallocate.
class Writer {
public:
    std::vector<uint8_t> out;
    void u8(uint8_t v) { out.push_back(v); }
    // Shifting instead of copying memory fixes the byte order on any host: 0x0102 goes out as 02
    // 01.
    void u16(uint16_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(uint8_t(v >> (8 * i)));
    }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    }
    void i32(int32_t v) { u32(uint32_t(v)); }
    // The four bytes at this offset must already be in the buffer; begin() or a plain u32(0)
    // reserves them.
    void patchU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
    }
    // Field header; returns where its length goes.
    size_t begin(uint8_t tag, uint8_t type) {
        u8(tag);
        u8(type);
        size_t at = out.size();
        u32(0);
        return at;
    }
    // The length leaves out its own four bytes. A u32 field begun at offset 12 has its length at
    // 14 and its value at 18 to 21, so this stores 22 - 14 - 4 = 4.
    void end(size_t lengthAt) { patchU32(lengthAt, uint32_t(out.size() - lengthAt - 4)); }

    void fieldU32(uint8_t tag, uint32_t v) {
        size_t at = begin(tag, kU32);
        u32(v);
        end(at);
    }
    void fieldI32(uint8_t tag, int32_t v) {
        size_t at = begin(tag, kI32);
        i32(v);
        end(at);
    }
    void fieldBool(uint8_t tag, bool v) {
        size_t at = begin(tag, kBool);
        u8(v ? 1 : 0);
        end(at);
    }
};

// A bounds-checked cursor over bytes it does not own. A read that does not fit returns false and
// leaves both position and output as they were.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> b) : b_(b) {}
    // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n could where
    // size_t is 32 bits and n comes from the file.
    bool has(size_t n) const { return b_.size() - pos_ >= n; }
    size_t left() const { return b_.size() - pos_; }
    bool u8(uint8_t& v) {
        if (!has(1)) return false;
        v = b_[pos_++];
        return true;
    }
    bool u16(uint16_t& v) {
        if (!has(2)) return false;
        v = uint16_t(b_[pos_] | (b_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool u32(uint32_t& v) {
        if (!has(4)) return false;
        v = uint32_t(b_[pos_]) | uint32_t(b_[pos_ + 1]) << 8 | uint32_t(b_[pos_ + 2]) << 16 |
            uint32_t(b_[pos_ + 3]) << 24;
        pos_ += 4;
        return true;
    }
    bool i32(int32_t& v) {
        uint32_t u = 0;
        if (!u32(u)) return false;
        v = int32_t(u);
        return true;
    }
    bool sub(size_t n, std::span<const uint8_t>& out) {
        if (!has(n)) return false;
        out = b_.subspan(pos_, n);
        pos_ += n;
        return true;
    }

private:
    std::span<const uint8_t> b_;
    size_t pos_ = 0;
};

struct Field {
    uint8_t tag = 0;
    uint8_t type = 0;
    // A view into the decoded buffer, valid only while that buffer lives.
    std::span<const uint8_t> bytes;
};

// Walks a field list; false (with `error`) on a field that does not fit.
template <class F>
bool forEachField(std::span<const uint8_t> list, std::string& error, F&& f) {
    Reader r(list);
    while (r.left() > 0) {
        Field field;
        uint32_t length = 0;
        if (!r.u8(field.tag) || !r.u8(field.type) || !r.u32(length)) {
            error = "a field header is cut short";
            return false;
        }
        // Unknown tags need a fitting length too, since the length is what lets the walk step over
        // them.
        if (!r.sub(length, field.bytes)) {
            error = "field " + std::to_string(field.tag) + " runs past the end";
            return false;
        }
        if (!f(field)) {
            // A nested list may already have set a more precise message, which is kept.
            if (error.empty()) error = "field " + std::to_string(field.tag) + " is malformed";
            return false;
        }
    }
    return true;
}

// Type and size must both match exactly; nothing is converted, so an i32 stored under a u32 tag is
// refused. The output changes only on success.
bool readScalar(const Field& f, uint8_t type, uint32_t& out) {
    if (f.type != type) return false;
    if (type == kBool) {
        if (f.bytes.size() != 1 || f.bytes[0] > 1) return false;
        out = f.bytes[0];
        return true;
    }
    if (f.bytes.size() != 4) return false;
    Reader r(f.bytes);
    return r.u32(out);
}

bool readI32(const Field& f, int& out) {
    uint32_t u = 0;
    if (!readScalar(f, kI32, u)) return false;
    // The bits are reinterpreted, not clamped: a stored 0xFFFFFFFF comes back as -1.
    out = int(int32_t(u));
    return true;
}

bool readIntList(const Field& f, std::vector<int>& out) {
    if (f.type != kIntList) return false;
    Reader r(f.bytes);
    uint32_t count = 0;
    // The count must explain the rest of the field exactly: a count of 2 needs eight bytes left.
    // That also limits the reserve below to data really present and lets the loop ignore the
    // result of r.i32().
    if (!r.u32(count) || r.left() != size_t(count) * 4) return false;
    out.clear();
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        int32_t v = 0;
        r.i32(v);
        out.push_back(v);
    }
    return true;
}

bool readCharacter(std::span<const uint8_t> list, CharacterData& c, std::string& error) {
    return forEachField(list, error, [&](const Field& f) {
        switch (f.tag) {
            case kPowerLevel: return readI32(f, c.powerLevel);
            case kLifeLevel: return readI32(f, c.lifeLevel);
            case kSideArrowsLevel: return readI32(f, c.sideArrowsLevel);
            default: return true;  // a later version's field
        }
    });
}

bool readCharacters(const Field& f, std::map<int, CharacterData>& out, std::string& error) {
    if (f.type != kRecordMap) return false;
    Reader r(f.bytes);
    uint32_t count = 0;
    if (!r.u32(count)) return false;
    // Each entry takes at least its key and its length.
    if (count > r.left() / 8) return false;
    // Drops the default entry for character 0, so a stored map replaces the defaults instead of
    // merging with them. A count of zero gives an empty map; only an absent field keeps the
    // default.
    out.clear();
    for (uint32_t i = 0; i < count; ++i) {
        int32_t key = 0;
        uint32_t length = 0;
        std::span<const uint8_t> list;
        if (!r.i32(key) || !r.u32(length) || !r.sub(length, list)) return false;
        CharacterData c;
        if (!readCharacter(list, c, error)) return false;
        // If a key occurs twice, the later entry wins. Levels missing from an entry keep the
        // CharacterData defaults, as c starts fresh each time.
        out[key] = c;
    }
    // Leftover bytes mean the count and the entries disagree, so the field is refused.
    return r.left() == 0;
}

}  // namespace

// The common reflected CRC-32, one table lookup per byte. The table is built on the first call.
// Empty input gives 0, and the ASCII digits 123456789 give 0xCBF43926.
uint32_t crc32(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A default record makes a 165-byte payload: four u32 fields and six i32 fields of 10 bytes, a
// 7-byte bool, 10 for the empty list and 48 for the one character. With header and CRC the file is
// 181 bytes.
std::vector<uint8_t> encode(const SavedDatas& d) {
    Writer w;
    for (uint8_t m : kMagic) w.u8(m);
    w.u16(kFormat);
    w.u16(0);
    w.u32(0);  // payload length, patched below
    const size_t payloadStart = w.out.size();
    w.fieldU32(kLastLaunch, d.lastApplicationLaunchTime);
    w.fieldU32(kLastQuit, d.lastApplicationQuitTime);
    w.fieldU32(kFirstLaunch, d.firstApplicationLaunchTime);
    w.fieldU32(kConsecutiveDays, d.consecutiveDaysLaunches);
    w.fieldBool(kTutoDone, d.tutoDone);
    w.fieldI32(kBestScore, d.bestScore);
    w.fieldI32(kLevel, d.level);
    w.fieldI32(kCoins, d.coins);
    w.fieldI32(kDiamonds, d.diamonds);
    w.fieldI32(kCadencyLevel, d.cadencyLevel);
    w.fieldI32(kSelectedSkin, d.selectedSkinId);
    {
        size_t at = w.begin(kPowerUps, kIntList);
        w.u32(uint32_t(d.powerUps.size()));
        for (int v : d.powerUps) w.i32(v);
        w.end(at);
    }
    {
        size_t at = w.begin(kUnlockedCharacters, kRecordMap);
        w.u32(uint32_t(d.unlockedCharacters.size()));
        for (const auto& [id, c] : d.unlockedCharacters) {
            w.i32(id);
            size_t lengthAt = w.out.size();
            w.u32(0);
            w.fieldI32(kPowerLevel, c.powerLevel);
            w.fieldI32(kLifeLevel, c.lifeLevel);
            w.fieldI32(kSideArrowsLevel, c.sideArrowsLevel);
            // Entries carry a bare length without tag or type, so begin() and end() do not fit
            // here. Three i32 fields make it 30.
            w.patchU32(lengthAt, uint32_t(w.out.size() - lengthAt - 4));
        }
        w.end(at);
    }
    const size_t payloadSize = w.out.size() - payloadStart;
    w.patchU32(payloadStart - 4, uint32_t(payloadSize));
    // Must come after every patch inside the payload, or the checksum would cover placeholder
    // zeros. The header is not covered.
    w.u32(crc32(std::span<const uint8_t>(w.out).subspan(payloadStart, payloadSize)));
    // A member of a local is not moved implicitly, so without std::move the buffer would be
    // copied.
    return std::move(w.out);
}

DecodeResult decode(std::span<const uint8_t> bytes) {
    DecodeResult result;
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    if (bytes.size() > kMaxFileSize) return fail("the file is too large");
    // From here on the three header reads cannot fail, and the subtraction in the length check
    // cannot wrap.
    if (bytes.size() < kHeaderSize + 4) return fail("the file is too short (" + std::to_string(bytes.size()) + " bytes)");
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return fail("it is not a save file");
    Reader head(bytes.subspan(4));
    uint16_t format = 0, flags = 0;
    uint32_t length = 0;
    head.u16(format);
    head.u16(flags);
    head.u32(length);
    if (format != kFormat) return fail("unknown format " + std::to_string(format));
    // Exact equality refuses both truncated files and trailing bytes: a 181-byte file must record
    // 165. It also keeps the two subspans below in range.
    if (size_t(length) != bytes.size() - kHeaderSize - 4) return fail("the recorded length does not match the file");
    std::span<const uint8_t> payload = bytes.subspan(kHeaderSize, length);
    Reader tail(bytes.subspan(kHeaderSize + length));
    uint32_t stored = 0;
    tail.u32(stored);
    if (stored != crc32(payload)) return fail("the checksum does not match");

    SavedDatas d;
    std::string error;
    // Fields may come in any order, and a repeated tag overwrites the earlier value.
    bool ok = forEachField(payload, error, [&](const Field& f) {
        uint32_t u = 0;
        switch (f.tag) {
            case kLastLaunch: return readScalar(f, kU32, d.lastApplicationLaunchTime);
            case kLastQuit: return readScalar(f, kU32, d.lastApplicationQuitTime);
            case kFirstLaunch: return readScalar(f, kU32, d.firstApplicationLaunchTime);
            case kConsecutiveDays: return readScalar(f, kU32, d.consecutiveDaysLaunches);
            case kTutoDone:
                if (!readScalar(f, kBool, u)) return false;
                d.tutoDone = u != 0;
                return true;
            case kBestScore: return readI32(f, d.bestScore);
            case kLevel: return readI32(f, d.level);
            case kCoins: return readI32(f, d.coins);
            case kDiamonds: return readI32(f, d.diamonds);
            case kCadencyLevel: return readI32(f, d.cadencyLevel);
            case kSelectedSkin: return readI32(f, d.selectedSkinId);
            case kPowerUps: return readIntList(f, d.powerUps);
            case kUnlockedCharacters: return readCharacters(f, d.unlockedCharacters, error);
            default: return true;  // a later version's field
        }
    });
    if (!ok) return fail(error);
    // The only place datas is set, so its presence tells the caller that decoding succeeded.
    result.datas = std::move(d);
    return result;
}

}  // namespace sw::save_codec
