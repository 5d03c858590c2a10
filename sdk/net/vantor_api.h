#pragma once
// Records of the publisher's services: the answer of a user-service call, the
// service addresses, and the video-rank lists the rank requests return.
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/json.h"
#include "sdk/net/http_client.h"
#include "sdk/sdk_types.h"

namespace rs {

// One POST answer of the publisher's user service.
struct VantorApiResponse {
    HttpPostSuccessResult HttpResponse;
    const std::string& BodyString() const { return HttpResponse.Data; }
    int64_t StateCode() const { return HttpResponse.StateCode; }
    bool IsSuccess() const { return HttpResponse.StateCode == 200; }
    // The body as JSON; false with a reason when it is not JSON.
    bool Json(eng::Json& out, std::string& error) const;
};

// Base addresses, filled by the SDK's settings; nothing here reads them.
struct VantorAddress {
    std::string ServiceBaseAddress, UserApiBaseAddress, ToolsApiBaseAddress;
};

enum class RankType : int { Month = 0, Week = 1 };

struct VideoRankItem {
    std::string videoId, diggCount, coverUrl, source, userName;
    int rank = 0;
    std::string videoTag;
    // Opens the video through the facade; without one, fail then complete.
    void NavigateToVideoView(Action success, Callback<const std::string&> fail, Action complete) const;
};

struct VideoRankRsp {
    int code = 0;
    std::string codeMsg;
    std::vector<VideoRankItem> data;
};

bool readVideoRankRsp(std::string_view text, VideoRankRsp& out, std::string& error);

}  // namespace rs
