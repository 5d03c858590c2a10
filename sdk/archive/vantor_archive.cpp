/*
 * Talks to a per-user archive service over HTTP and batches the writes. configure must supply the
 * sender, the base address and the user source before a request can leave. Reads go through
 * request, which waits for a login if there is none, and then send, which checks the reply. Sets
 * only fill queue_; the sync loop or UploadSync starts a job that copies the queue and sends it
 * part by part, each reply triggering the next part. An entry leaves the queue only after its last
 * part is acknowledged, so a failed job loses nothing.
 */
#include "sdk/archive/vantor_archive.h"

#include <algorithm>
#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"

namespace rs {

// The progress of one save job, shared by the callbacks of its requests. entry and part index the
// piece being sent; an empty parts means the current entry has not been split yet.
struct SaveJob {
    std::vector<VantorArchiveKeyData> entries;
    size_t entry = 0, part = 0;
    std::vector<std::string> parts;
    std::string workId;
};

// Trailing slashes are dropped because send appends a route that starts with one.
void VantorArchiveClient::configure(PostFn post, std::string serviceBase, std::function<VantorUser()> user) {
    post_ = std::move(post);
    base_ = std::move(serviceBase);
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
    user_ = std::move(user);
}

void VantorArchiveClient::onStart() { startRoutine(syncLoop()); }

eng::Task VantorArchiveClient::syncLoop() {
    for (;;) {
        co_await eng::realSeconds(syncInterval);
        // Only this loop respects retryAt_. The unscaled clock keeps the delay running while game
        // time is paused or slowed.
        if (!saving_ && !queue_.empty() && world().time().unscaledTime >= retryAt_) startJob();
    }
}

// A missing configuration fails at once, but a missing login does not: the request is parked and
// neither callback runs until someone logs in. A save job parked this way keeps saving_ set, so no
// second job starts meanwhile.
void VantorArchiveClient::request(const std::string& route, eng::Json data, Callback<const eng::Json&> ok,
                                  Callback<const std::string&> fail) {
    if (!post_ || base_.empty()) return invokeIf(fail, std::string("no archive service configured"));
    VantorUser user = user_ ? user_() : VantorUser{};
    if (user.loggedIn()) return send(user, route, data, std::move(ok), std::move(fail));
    eng::Log::info("[VantorArchive] userUnLogin: unlogin,retry after login (" + route + ")");
    startRoutine(retryAfterLogin(route, std::move(data), std::move(ok), std::move(fail)));
}

// The parameters are taken by value because the coroutine runs on after the caller's arguments are
// gone.
eng::Task VantorArchiveClient::retryAfterLogin(std::string route, eng::Json data, Callback<const eng::Json&> ok,
                                               Callback<const std::string&> fail) {
    for (;;) {
        co_await eng::realSeconds(kLoginRetrySeconds);
        VantorUser user = user_ ? user_() : VantorUser{};
        if (!user.loggedIn()) continue;
        // The callbacks are moved out here, so the routine has to end right after; another round
        // would send empty ones.
        send(user, route, data, std::move(ok), std::move(fail));
        co_return;
    }
}

void VantorArchiveClient::send(const VantorUser& user, const std::string& route, const eng::Json& data,
                               Callback<const eng::Json&> ok, Callback<const std::string&> fail) {
    const std::string body =
        eng::Json{{"user_id", user.userId}, {"user_token", user.userToken}, {"data", data}}.dump(
            -1, ' ', false, eng::Json::error_handler_t::replace);
    // A reply passes three checks before ok runs: the HTTP status, the shape of the record, and
    // ret. The fail callback is copied into both handlers, since either may need it.
    post_(
        base_ + "/vantor_archive" + route, body,
        [ok, fail](const HttpPostSuccessResult& r) {
            if (r.StateCode != 200) return invokeIf(fail, "httpStatusError:" + std::to_string(r.StateCode));
            VantorArchiveModel m;
            std::string error;
            if (!readVantorArchiveModel(r.Data, m, error)) return invokeIf(fail, error);
            if (m.ret != "ok") return invokeIf(fail, "the archive service answered ret " + m.ret);
            invokeIf(ok, m.data);
        },
        [fail](const std::string& why) { invokeIf(fail, "ajaxError " + why); }, {{"Content-Type", "application/json"}},
        kTimeOutSeconds);
}

// Sends nothing: success means only that a sender and an address are configured.
void VantorArchiveClient::Initialize(Action success, Callback<const std::string&> fail) {
    if (!post_ || base_.empty()) return invokeIf(fail, std::string("no archive service configured"));
    invokeIf(success);
}

void VantorArchiveClient::GetKeys(Callback<const CloudArchiveGetKeysResult&> success,
                                  Callback<const std::string&> fail) {
    eng::Ref<VantorArchiveClient> self(this);
    request(
        kAllKeys, eng::Json::object(),
        [self, success, fail](const eng::Json& data) {
            VantorArchiveReqAllKeyData all;
            std::string error;
            // A null data member is read as a user without any keys.
            if (!data.is_null() && !readVantorArchiveReqAllKeyData(data, all, error)) return invokeIf(fail, error);
            CloudArchiveGetKeysResult r{std::move(all.keys)};
            // What waits to be saved is what the server will hold.
            if (VantorArchiveClient* c = self.get())
                for (const auto& entry : c->queue_) {
                    const std::string& key = entry.first;
                    // Overlays the queue on the server's list. If the server reports save at
                    // version 3 and the queue holds save at 4 and bag at 1, the answer is save 4
                    // and bag 1.
                    auto it = std::find_if(r.KeyVersion.begin(), r.KeyVersion.end(),
                                           [&key](const ArchiveKeyInfo& k) { return k.key == key; });
                    if (it == r.KeyVersion.end()) r.KeyVersion.push_back({key, entry.second.version});
                    else it->version = entry.second.version;
                }
            invokeIf(success, r);
        },
        fail);
}

void VantorArchiveClient::GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                                  Callback<const std::string&> fail) {
    if (auto it = queue_.find(key); it != queue_.end())
        return invokeIf(success, CloudArchiveGetDateResult{key, it->second.version, it->second.content});
    request(
        kGet, eng::Json{{"key", key}},
        [key, success, fail](const eng::Json& data) {
            CloudArchiveGetDateResult r{key, 0, ""};
            VantorArchiveReq64KData got;
            std::string error;
            // Null data means the service has no such entry; the caller gets version 0 and empty
            // content as a success.
            if (!data.is_null()) {
                if (!readVantorArchiveReq64KData(data, got, error)) return invokeIf(fail, error);
                r.Version = got.version;
                r.Content = got.content;
            }
            invokeIf(success, r);
        },
        fail);
}

// A later set of the same key replaces the queued one, so versions set between two jobs are never
// sent.
void VantorArchiveClient::SetData(const std::string& key, int64_t version, const std::string& content) {
    queue_[key] = {key, version, content};
}

void VantorArchiveClient::UploadSync() {
    if (saving_ || queue_.empty()) return;
    startJob();
}

// Callers make sure that no job runs and the queue is not empty. The entries are copied because
// sets may change queue_ while requests are on their way.
void VantorArchiveClient::startJob() {
    saving_ = true;
    auto job = std::make_shared<SaveJob>();
    for (const auto& [key, e] : queue_) job->entries.push_back(e);
    // Counted before the first part goes out, because savePart builds the work id from it.
    ++jobs_;
    savePart(job);
}

// Sends one part and returns; the reply handler advances the job and calls this again, so parts
// arrive in order with one request in flight.
void VantorArchiveClient::savePart(std::shared_ptr<SaveJob> job) {
    if (job->entry == job->entries.size()) return endJob(true);
    const VantorArchiveKeyData& e = job->entries[job->entry];
    if (job->parts.empty()) {
        job->parts = archiveParts(e.content, kPartBytes);
        // For the key save in the third job this gives save_3, so a retry never continues the work
        // id of a failed job.
        job->workId = e.key + "_" + std::to_string(jobs_);
    }
    // archiveParts gives at least one part, so an empty content still sends an end. 153600 bytes
    // of ASCII go as 65536 and 65536 marked do, then 22528 marked end.
    const bool last = job->part + 1 == job->parts.size();
    eng::Json data{{"key", e.key},
                   {"version", e.version},
                   {"content", job->parts[job->part]},
                   {"work", last ? "end" : "do"},
                   {"work_id", job->workId}};
    // The component may be destroyed before the reply arrives, so the handlers hold a reference
    // they can test instead of this.
    eng::Ref<VantorArchiveClient> self(this);
    request(
        kSave, std::move(data),
        [self, job, last](const eng::Json&) {
            VantorArchiveClient* c = self.get();
            if (!c) return;
            if (last) {
                const VantorArchiveKeyData& saved = job->entries[job->entry];
                // A newer set of the same key while this one was on its way stays queued.
                if (auto it = c->queue_.find(saved.key); it != c->queue_.end() && it->second == saved) c->queue_.erase(it);
                ++job->entry;
                job->part = 0;
                // Clearing the list makes the next call split the next entry and give it a work
                // id.
                job->parts.clear();
            } else {
                ++job->part;
            }
            c->savePart(job);
        },
        [self](const std::string& why) {
            eng::Log::warn("[VantorArchive] saving failed: " + why);
            // Entries finished earlier in this job have already left the queue; the failed one and
            // those after it stay and go out from their first part in a later job.
            if (VantorArchiveClient* c = self.get()) c->endJob(false);
        });
}

// Failures in a row wait 3, 6, 12, 24, 48 and then 60 seconds, where the delay stays until a job
// succeeds and resets it to 3.
void VantorArchiveClient::endJob(bool ok) {
    saving_ = false;
    if (ok) {
        ++jobsDone_;
        retryDelay_ = kMinRetrySeconds;
        retryAt_ = 0;
        return;
    }
    ++jobsFailed_;
    retryAt_ = world().time().unscaledTime + retryDelay_;
    retryDelay_ = std::min(retryDelay_ * 2, kMaxRetrySeconds);
}

}  // namespace rs
