/*
 * Plays the part of a cloud archive inside the process. StartServer has to come first: it loads
 * the stored text into Cloud, and a later set writes the whole of Cloud back over that text. In
 * the game a set changes Cloud and is stored at once. In authoring mode a set changes only Cache,
 * and UploadSync, called directly or by the frame timer, copies Cache over Cloud in memory. Reads
 * answer from Cloud in both modes, so an authoring set shows up only after an upload.
 */
#include "sdk/archive/local_host_cloud_archive_server.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "sdk/orvane_sdk.h"

namespace rs {

LocalHostCloudArchiveServer& LocalHostCloudArchiveServer::Instance(eng::World& world) {
    if (LocalHostCloudArchiveServer* s = world.findFirst<LocalHostCloudArchiveServer>(true)) return *s;
    eng::SceneObject& obj = world.create(kObjectName);
    // Cloud and Cache live in this component, so its object has to outlast scene changes.
    world.dontDestroyOnLoad(obj);
    return obj.addComponent<LocalHostCloudArchiveServer>();
}

eng::Prefs* LocalHostCloudArchiveServer::prefs() const { return world().prefs(); }

void LocalHostCloudArchiveServer::StartServer(float autoSyncTime) {
    // Sampled again at each start, because inAuthoringTool may have changed since the component
    // was built.
    authoringMode = inAuthoringTool;
    const std::string stored = prefs() ? prefs()->getString(PLAYER_PREFS_KEY) : "";
    LocalHostCloudArchive::ReadResult read = Cloud.FromJson(stored);
    keepStoredText_ = !read.ok;
    if (!read.ok) eng::Log::error("[LocalHostCloudArchiveServer] the stored archive is unreadable and starts empty; it is kept until an entry is set: " + read.error);
    else if (read.skipped) eng::Log::warn("[LocalHostCloudArchiveServer] " + read.error + "; they are left out");
    // 0.5 becomes 5, while 1 is kept.
    AutoSyncTime = autoSyncTime < 1 ? 5 : autoSyncTime;
    // UploadSync replaces Cloud as a whole, so Cache must start with the loaded entries; otherwise
    // the first upload would drop each key not set since the start.
    LocalHostCloudArchive::Copy(Cloud, Cache);
    CurrentTime = 0;
    IsRunning = true;
    Modify = false;
}

// Writes the whole archive under its one key. Without a preference store the entries stay in
// memory only.
void LocalHostCloudArchiveServer::save() {
    eng::Prefs* p = prefs();
    if (!p) return;
    p->setString(PLAYER_PREFS_KEY, Cloud.ToJson());
    if (!p->flush()) eng::Log::warn("[LocalHostCloudArchiveServer] the archive could not be stored yet; the next write retries");
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, int64_t version, const std::string& content) {
    if (authoringMode) {
        Cache.Data[key] = {key, version, content};
        Modify = true;
        return;
    }
    Cloud.Data[key] = {key, version, content};
    Modify = false;
    // Cloud now has an entry to keep, so it takes the place of the unreadable text and later
    // uploads may store it again.
    keepStoredText_ = false;
    save();
}

// A key that is not in Cloud is no failure: success gets the key with Version and Content as a
// fresh result has them.
void LocalHostCloudArchiveServer::GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                                          Callback<const std::string&> fail) {
    if (authoringMode && !IsRunning) return invokeIf(fail, std::string(kConnectFailed));
    CloudArchiveGetDateResult r;
    r.Key = key;
    if (auto it = Cloud.Data.find(key); it != Cloud.Data.end()) {
        r.Version = it->second.Version;
        r.Content = it->second.Content;
    }
    invokeIf(success, r);
}

void LocalHostCloudArchiveServer::GetKeys(Callback<const CloudArchiveGetKeysResult&> success,
                                          Callback<const std::string&> fail) {
    if (authoringMode && !IsRunning) return invokeIf(fail, std::string(kAccessFailed));
    CloudArchiveGetKeysResult r;
    // The map is ordered, so the keys come out sorted.
    for (const auto& [key, item] : Cloud.Data) r.KeyVersion.push_back({key, item.Version});
    invokeIf(success, r);
}

void LocalHostCloudArchiveServer::UploadSync() {
    if (!authoringMode) {
        // An unreadable stored archive is not overwritten by an upload of nothing.
        if (!keepStoredText_) save();
        Modify = false;
        return;
    }
    if (!IsRunning) return;
    OrvaneSdk::InvokeOnCloudArchiveSyncBegin();
    LocalHostCloudArchive::Copy(Cache, Cloud);
    OrvaneSdk::InvokeOnCloudArchiveSyncEnd();
    Modify = false;
}

void LocalHostCloudArchiveServer::onUpdate() {
    if (!IsRunning || !authoringMode) return;
    // Time adds up even when nothing changed, so a set waits for the rest of the running interval,
    // not a full one. With an interval of 5 and frames of 0.4 seconds, the 13th frame reaches 5.2
    // and uploads.
    CurrentTime += world().time().deltaTime;
    if (CurrentTime < AutoSyncTime) return;
    CurrentTime = 0;
    if (Modify) UploadSync();
}

LocalCloudArchiveBackend::LocalCloudArchiveBackend(eng::World& world)
    : server_(&LocalHostCloudArchiveServer::Instance(world)) {}

// The server belongs to the world and may be gone by the time of a call, so each method here asks
// the reference again. Without a server, reads report a failure, while starts, sets and uploads do
// nothing.
void LocalCloudArchiveBackend::StartServer(float autoSyncTime) {
    if (auto* s = server_.get()) s->StartServer(autoSyncTime);
}
void LocalCloudArchiveBackend::GetKeys(Callback<const CloudArchiveGetKeysResult&> success,
                                       Callback<const std::string&> fail) {
    if (auto* s = server_.get()) s->GetKeys(std::move(success), std::move(fail));
    else invokeIf(fail, std::string(LocalHostCloudArchiveServer::kAccessFailed));
}
void LocalCloudArchiveBackend::GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                                       Callback<const std::string&> fail) {
    if (auto* s = server_.get()) s->GetData(key, std::move(success), std::move(fail));
    else invokeIf(fail, std::string(LocalHostCloudArchiveServer::kConnectFailed));
}
void LocalCloudArchiveBackend::SetData(const std::string& key, int64_t version, const std::string& content) {
    if (auto* s = server_.get()) s->SetData(key, version, content);
}
void LocalCloudArchiveBackend::UploadSync() {
    if (auto* s = server_.get()) s->UploadSync();
}

}  // namespace rs
