#pragma once
// The local substitute of a server-side cloud archive, for channels whose
// platform keeps none (this build's): the archive lives in the preference
// store under one key, written through on every set, so nothing is lost when
// the game dies. In-process; there is no socket to reach.
//
// In the authoring tool (authoringMode) it behaves like a remote server
// instead: sets go to a client-side cache, uploaded every AutoSyncTime
// seconds between the facade's sync events.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "sdk/archive/local_host_cloud_archive.h"
#include "sdk/net/http_client.h"

namespace eng {
class World;
class Prefs;
}  // namespace eng

namespace rs {

class LocalHostCloudArchiveServer : public eng::ComponentT<LocalHostCloudArchiveServer> {
public:
    static constexpr const char* kObjectName = "本地云存档模拟";
    static constexpr const char* PLAYER_PREFS_KEY = "ORVANE_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";
    static constexpr const char* kConnectFailed = "连接服务器失败！";
    static constexpr const char* kAccessFailed = "访问服务器失败！";

    // The one server of `world`, made on first use on a persistent object.
    static LocalHostCloudArchiveServer& Instance(eng::World& world);

    LocalHostCloudArchive Cloud;  // as the server holds it
    LocalHostCloudArchive Cache;  // the client's working copy (authoring mode)
    float AutoSyncTime = 5;
    bool IsRunning = false;
    bool Modify = false;
    float CurrentTime = 0;
    // True only inside the authoring tool; never in the game.
    static inline bool inAuthoringTool = false;
    bool authoringMode = inAuthoringTool;

    // Reads the stored archive; an autoSyncTime below 1 becomes 5.
    void StartServer(float autoSyncTime);
    void SetData(const std::string& key, int64_t version, const std::string& content);
    void GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                 Callback<const std::string&> fail);
    void GetKeys(Callback<const CloudArchiveGetKeysResult&> success, Callback<const std::string&> fail);
    void UploadSync();

    void onUpdate() override;

private:
    void save();
    eng::Prefs* prefs() const;
    // The stored text did not read: it stays as it was until an entry is set.
    bool keepStoredText_ = false;
};

// The facade's archive seam, backed by the world's local server.
class LocalCloudArchiveBackend : public CloudArchiveBackend {
public:
    explicit LocalCloudArchiveBackend(eng::World& world);
    void StartServer(float autoSyncTime) override;
    void GetKeys(Callback<const CloudArchiveGetKeysResult&> success, Callback<const std::string&> fail) override;
    void GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                 Callback<const std::string&> fail) override;
    void SetData(const std::string& key, int64_t version, const std::string& content) override;
    void UploadSync() override;
    LocalHostCloudArchiveServer* server() const { return server_.get(); }

private:
    eng::Ref<LocalHostCloudArchiveServer> server_;
};

}  // namespace rs
