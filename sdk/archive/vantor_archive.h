#pragma once
// The publisher's per-user cloud archive, for channels whose platform keeps
// archives on its servers. Every request is an HTTP POST through the facade
// to the service's "vantor_archive" base and a route, with the body
//     {"user_id": ..., "user_token": ..., "data": {...}}
// and succeeds when the reply's "ret" is "ok". Changed entries are queued and
// written by a save job, each entry's content in parts of at most 64 KiB
// ("work": "do" for a part, "end" for the last, one "work_id" for them all);
// a job that fails is tried again after a delay of 3 seconds or more.
//
// No channel of this build binds it: the game's channel keeps its archive
// in the local server. It serves a channel that has a server archive.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/services/json.h"
#include "sdk/archive/vantor_archive_records.h"
#include "sdk/net/http_client.h"
#include "sdk/sdk_types.h"

namespace rs {

struct VantorUser {
    std::string userId, userToken;
    bool loggedIn() const { return !userId.empty(); }
};

class VantorArchiveClient : public eng::ComponentT<VantorArchiveClient> {
public:
    static constexpr const char* kAllKeys = "/user/archive/req_allkey";
    static constexpr const char* kGet = "/user/archive/req_64k";
    static constexpr const char* kSave = "/user/archive/save_64k_work";
    static constexpr int kTimeOutSeconds = 60;
    static constexpr float kLoginRetrySeconds = 1.5f;
    static constexpr float kMinRetrySeconds = 3;
    static constexpr float kMaxRetrySeconds = 60;
    static constexpr size_t kPartBytes = 64 * 1024;

    using PostFn = std::function<void(const std::string& url, const std::string& data,
                                      Callback<const HttpPostSuccessResult&> success, Callback<const std::string&> fail,
                                      const HttpHeaders& header, int timeOut)>;

    // `post` sends through the facade; `user` answers who is logged in now;
    // `serviceBase` is the archive service's address.
    void configure(PostFn post, std::string serviceBase, std::function<VantorUser()> user);

    void Initialize(Action success, Callback<const std::string&> fail);
    void GetKeys(Callback<const CloudArchiveGetKeysResult&> success, Callback<const std::string&> fail);
    // A queued change answers before the server has it.
    void GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                 Callback<const std::string&> fail);
    // Queued; the save job writes it.
    void SetData(const std::string& key, int64_t version, const std::string& content);
    // Runs the save job now (unless one runs), even before a failed job's delay.
    void UploadSync();

    // Seconds between looks at the queue.
    float syncInterval = 1;
    const std::map<std::string, VantorArchiveKeyData>& queued() const { return queue_; }
    bool saving() const { return saving_; }
    int jobsDone() const { return jobsDone_; }
    int jobsFailed() const { return jobsFailed_; }
    // Seconds until a failed job is tried again.
    float retryDelay() const { return retryDelay_; }

    void onStart() override;

    // One request: `ok` gets the reply's "data" member.
    void request(const std::string& route, eng::Json data, Callback<const eng::Json&> ok,
                 Callback<const std::string&> fail);

private:
    eng::Task syncLoop();
    eng::Task retryAfterLogin(std::string route, eng::Json data, Callback<const eng::Json&> ok,
                              Callback<const std::string&> fail);
    void send(const VantorUser& user, const std::string& route, const eng::Json& data, Callback<const eng::Json&> ok,
              Callback<const std::string&> fail);
    void startJob();
    void savePart(std::shared_ptr<struct SaveJob> job);
    void endJob(bool ok);

    PostFn post_;
    std::string base_;
    std::function<VantorUser()> user_;
    std::map<std::string, VantorArchiveKeyData> queue_;
    bool saving_ = false;
    double retryAt_ = 0;  // unscaled time before which no job starts by itself
    float retryDelay_ = kMinRetrySeconds;
    int jobs_ = 0, jobsDone_ = 0, jobsFailed_ = 0;
};

}  // namespace rs
