#include "sdk/net/vantor_api.h"

#include "sdk/net/json_fields.h"
#include "sdk/orvane_sdk.h"

namespace rs {

bool VantorApiResponse::Json(eng::Json& out, std::string& error) const {
    std::string why;
    std::optional<eng::Json> j = eng::parseJson(HttpResponse.Data, &why);
    if (!j) {
        error = "the answer is not JSON: " + why;
        return false;
    }
    out = std::move(*j);
    return true;
}

void VideoRankItem::NavigateToVideoView(Action success, Callback<const std::string&> fail, Action complete) const {
    if (OrvaneSdk* sdk = OrvaneSdk::Current())
        return sdk->NavigateToVideoView(videoId, std::move(success), std::move(fail), std::move(complete));
    invokeIf(fail, std::string("no SDK facade"));
    invokeIf(complete);
}

bool readVideoRankRsp(std::string_view text, VideoRankRsp& out, std::string& error) {
    eng::Json j;
    if (!readJsonObject(text, "VideoRankRsp", j, error)) return false;
    VideoRankRsp r;
    const eng::Json* list = nullptr;
    JsonFields f(j, "VideoRankRsp");
    f.integer("code", r.code).text("codeMsg", r.codeMsg).array("data", list);
    for (size_t i = 0; f.ok() && list && i < list->size(); ++i) {
        VideoRankItem item;
        JsonFields e((*list)[i], "VideoRankItem");
        e.text("videoId", item.videoId)
            .text("diggCount", item.diggCount)
            .text("coverUrl", item.coverUrl)
            .text("source", item.source)
            .text("userName", item.userName)
            .integer("rank", item.rank)
            .text("videoTag", item.videoTag);
        if (!e.ok()) f.refuse(e.error());
        r.data.push_back(std::move(item));
    }
    return finishRead(f, std::move(r), out, error);
}

}  // namespace rs
