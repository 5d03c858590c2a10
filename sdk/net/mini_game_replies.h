#pragma once
// What mini-game host platforms hand the SDK as JSON: the answers of their
// HTTP bridge and of their cloud archive. Each reader gives the record or a
// reason; the conversions give the facade's records, or the failure text a
// caller's fail callback receives.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/net/http_client.h"
#include "sdk/sdk_types.h"

namespace rs {

// --- the HTTP bridge (the same shapes for GET and POST; the POST form
// spells its success member "succesResult") ---
struct HttpRspSuccessResult {
    std::string data;
    std::map<std::string, std::string> header;
    int64_t statusCode = 0;
};
struct HttpRspErrResult {
    std::string errMsg;
    int64_t errno_ = 0;  // "errno"
};
struct HttpGetRsp {
    bool success = false;
    HttpRspSuccessResult successResult;
    HttpRspErrResult errResult;
};
using HttpGetRspSuccessResult = HttpRspSuccessResult;
using HttpGetRspErrResult = HttpRspErrResult;
using HttpPostRspSuccessData = HttpRspSuccessResult;
using HttpPostRspErrData = HttpRspErrResult;
struct HttpPostRsp {
    bool success = false;
    HttpRspSuccessResult succesResult;
    HttpRspErrResult errResult;
};

bool readHttpGetRsp(std::string_view text, HttpGetRsp& out, std::string& error);
bool readHttpPostRsp(std::string_view text, HttpPostRsp& out, std::string& error);
// The failure text of an unsuccessful bridge answer: "errMsg (errno N)".
std::string bridgeFailure(const HttpRspErrResult& e);
HttpGetSuccessResult toGetResult(const HttpRspSuccessResult& r);
HttpPostSuccessResult toPostResult(const HttpRspSuccessResult& r);

// --- the cloud archive ---
struct GetCloudArchiveKeysRsp {
    bool success = false;
    std::string err;
    std::vector<ArchiveKeyInfo> keys;
};
struct GetCloudArchiveDataRspData {
    std::string key;
    int64_t version = 0;
    std::string content;
};
struct GetCloudArchiveDataRsp {
    bool success = false;
    std::string err;
    GetCloudArchiveDataRspData data;
};

bool readGetCloudArchiveKeysRsp(std::string_view text, GetCloudArchiveKeysRsp& out, std::string& error);
bool readGetCloudArchiveDataRsp(std::string_view text, GetCloudArchiveDataRsp& out, std::string& error);
// {"key", "version"} entries of a list; false with a reason for anything else.
bool readArchiveKeyInfos(const eng::Json& list, const char* what, std::vector<ArchiveKeyInfo>& out, std::string& error);

}  // namespace rs
