/*
 * Reads and replaces the save as one block of bytes, on disk or in memory, without looking at its
 * content. On disk, write() fills a temporary file, flushes it, renames it over the save and then
 * flushes the folder; that order is what keeps a whole save in place if a step fails. read() tells
 * a missing file from one that cannot be read, and moveAside() renames the save out of the way.
 * makeSaveStorage() picks the kind of storage from the preference path.
 */
#include "stageworld/shell/save_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/services/log.h"
#include "stageworld/shell/save_codec.h"

namespace sw {

namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

// write() may take only part of the data or be interrupted by a signal, so it is repeated until
// nothing is left.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The rename is durable only once the folder's entry is on the device too.
void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported to the caller: by now the rename has happened and the new save is in place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileSaveStorage::FileSaveStorage(std::string directory) : dir_(std::move(directory)) {}

std::string FileSaveStorage::path() const { return (fs::path(dir_) / kSaveFileName).string(); }
std::string FileSaveStorage::tempPath() const { return path() + ".tmp"; }
std::string FileSaveStorage::badPath() const { return path() + ".bad"; }

SaveRead FileSaveStorage::read() {
    SaveRead r;
    int fd = ::open(path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No file is an ordinary state, reported through the default status Missing, not as an
        // error.
        if (errno == ENOENT) return r;
        r.status = SaveRead::Status::Error;
        r.error = "cannot open " + path() + ": " + errnoText();
        return r;
    }
    uint8_t buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = SaveRead::Status::Error;
            r.error = "cannot read " + path() + ": " + errnoText();
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        r.bytes.insert(r.bytes.end(), buf, buf + n);
        // Stops at most one 4096-byte buffer past the limit, so a huge file is not loaded whole.
        if (r.bytes.size() > save_codec::kMaxFileSize) break;  // the decoder refuses it
    }
    ::close(fd);
    // Ok means only that the bytes were read; an empty file also ends up here, and decode()
    // refuses it as too short.
    r.status = SaveRead::Status::Ok;
    return r;
}

bool FileSaveStorage::write(const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // The error code keeps this from throwing; if the folder cannot be made, the open below fails
    // and is logged.
    fs::create_directories(dir_, ec);
    const std::string tmp = tempPath();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        eng::Log::error("GameDatas - cannot write " + tmp + ": " + errnoText());
        return false;
    }
    // The data must reach the device before the rename, or a crash could leave the save's name on
    // incomplete contents.
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Taken before close(), which may change errno.
    std::string why = ok ? "" : errnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errnoText();
    }
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // replaces the old save in a single step.
    if (ok && ::rename(tmp.c_str(), path().c_str()) != 0) {
        ok = false;
        why = errnoText();
    }
    if (!ok) {
        eng::Log::error("GameDatas - cannot save " + path() + ": " + why);
        ::unlink(tmp.c_str());
        return false;
    }
    syncDirectory(dir_);
    return true;
}

bool FileSaveStorage::moveAside() {
    // An earlier file at badPath() is replaced, so only the latest one set aside is kept.
    if (::rename(path().c_str(), badPath().c_str()) == 0) return true;
    eng::Log::error("GameDatas - cannot move " + path() + " aside: " + errnoText());
    return false;
}

SaveRead MemorySaveStorage::read() {
    SaveRead r;
    if (!file) return r;
    r.status = SaveRead::Status::Ok;
    r.bytes = *file;
    return r;
}

bool MemorySaveStorage::write(const std::vector<uint8_t>& bytes) {
    file = bytes;
    ++writes;
    return true;
}

bool MemorySaveStorage::moveAside() {
    aside = std::move(file);
    // A moved-from optional still counts as holding a value; without the reset, read() would
    // report Ok instead of Missing.
    file.reset();
    return true;
}

std::unique_ptr<SaveStorage> makeSaveStorage(const std::string& prefsPath, const std::string& defaultPrefsPath) {
    if (prefsPath == ":memory:") return std::make_unique<MemorySaveStorage>();
    const std::string& store = prefsPath.empty() ? defaultPrefsPath : prefsPath;
    fs::path dir = fs::path(store).parent_path();
    // A bare file name has no parent: "prefs.db" gives an empty path, which syncDirectory() could
    // not open, so the current folder is named explicitly.
    if (dir.empty()) dir = ".";
    return std::make_unique<FileSaveStorage>(dir.string());
}

}  // namespace sw
