#pragma once
// Where "product.sav" lives: a folder on disk (written whole to a temporary
// file, flushed to the device and renamed over the old one, so the file is
// always either the old save or the new one), or memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sw {

inline constexpr const char* kSaveFileName = "product.sav";

struct SaveRead {
    enum class Status { Missing, Ok, Error };
    Status status = Status::Missing;
    std::vector<uint8_t> bytes;
    std::string error;
};

class SaveStorage {
public:
    virtual ~SaveStorage() = default;
    virtual SaveRead read() = 0;
    // The whole file at once; false (logged) when it could not be written,
    // in which case the previous file is untouched.
    virtual bool write(const std::vector<uint8_t>& bytes) = 0;
    // Keeps an unreadable file aside (as "product.sav.bad") instead of
    // overwriting it with the next save.
    virtual bool moveAside() = 0;
    // The save's path, or ":memory:".
    virtual std::string describe() const = 0;
};

class FileSaveStorage final : public SaveStorage {
public:
    explicit FileSaveStorage(std::string directory);
    SaveRead read() override;
    bool write(const std::vector<uint8_t>& bytes) override;
    bool moveAside() override;
    std::string describe() const override { return path(); }

    std::string path() const;
    std::string tempPath() const;
    std::string badPath() const;

private:
    std::string dir_;
};

class MemorySaveStorage final : public SaveStorage {
public:
    SaveRead read() override;
    bool write(const std::vector<uint8_t>& bytes) override;
    bool moveAside() override;
    std::string describe() const override { return ":memory:"; }

    std::optional<std::vector<uint8_t>> file;
    std::optional<std::vector<uint8_t>> aside;
    int writes = 0;
};

// The save beside the preference store: with no --prefs, in the folder of
// the default store ($XDG_DATA_HOME/runestorm/); beside the --prefs file when
// one is given; in memory for ":memory:".
std::unique_ptr<SaveStorage> makeSaveStorage(const std::string& prefsPath, const std::string& defaultPrefsPath);

}  // namespace sw
