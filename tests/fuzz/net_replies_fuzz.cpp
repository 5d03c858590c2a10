// JSON replies of the publisher's services and of mini-game hosts: any bytes
// must be read or refused with a reason, never crash or hang; the cloud
// archive's stored form must read back what it writes; the server addresses
// file keeps only addresses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_db.h"
#include "engine/services/data_check.h"
#include "sdk/archive/local_host_cloud_archive.h"
#include "sdk/archive/vantor_archive_records.h"
#include "sdk/net/mini_game_replies.h"
#include "sdk/net/net_servers.h"
#include "sdk/net/vantor_api.h"

namespace {

template <class R, class F>
void refuseWithReason(std::string_view text, F read) {
    R r;
    std::string error;
    if (!read(text, r, error) && error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    refuseWithReason<rs::HttpGetRsp>(text, rs::readHttpGetRsp);
    refuseWithReason<rs::HttpPostRsp>(text, rs::readHttpPostRsp);
    refuseWithReason<rs::GetCloudArchiveKeysRsp>(text, rs::readGetCloudArchiveKeysRsp);
    refuseWithReason<rs::GetCloudArchiveDataRsp>(text, rs::readGetCloudArchiveDataRsp);
    refuseWithReason<rs::VideoRankRsp>(text, rs::readVideoRankRsp);

    rs::VantorArchiveModel model;
    std::string error;
    if (rs::readVantorArchiveModel(text, model, error)) {
        rs::VantorArchiveReqAllKeyData all;
        rs::VantorArchiveReq64KData one;
        if (!rs::readVantorArchiveReqAllKeyData(model.data, all, error) && error.empty()) std::abort();
        error.clear();
        if (!rs::readVantorArchiveReq64KData(model.data, one, error) && error.empty()) std::abort();
    } else if (error.empty()) {
        std::abort();
    }

    // The stored archive: what reads must write and read back the same.
    rs::LocalHostCloudArchive a;
    if (a.FromJson(text).ok) {
        rs::LocalHostCloudArchive b;
        if (!b.FromJson(a.ToJson()).ok || b.Data.size() != a.Data.size()) std::abort();
    }
    if (std::optional<eng::Json> j = eng::parseJson(text); j && j->is_object()) {
        eng::DataCheck check;
        eng::AssetDb db;
        rs::NetServersAsset servers;
        servers.read(*j, db);
        check.release();
        const rs::ServerAddresses& a = servers.addresses;
        for (const std::string* url : {&a.miniGame, &a.app, &a.old})
            if (!rs::isHttpUrl(*url)) std::abort();
        for (const std::string& site : a.dateSites)
            if (site.empty() || !rs::isHttpUrl(site)) std::abort();
        if (a.timeOutSeconds < 1 || a.timeOutSeconds > rs::NetServersAsset::kMaxTimeOutSeconds) std::abort();
    }
    return 0;
}
