/*
 * Turns the JSON text of HTTP bridge and cloud archive answers into records. Each top-level reader
 * parses the text, fills a local record through JsonFields, reads nested objects with a second
 * JsonFields under their own name, and moves the record to `out` only when all of it fitted. A
 * false return therefore leaves `out` untouched and a reason in `error`. The `success` flag is
 * only carried along: the caller has to test it.
 */
#include "sdk/net/mini_game_replies.h"

#include "sdk/net/json_fields.h"

namespace rs {
namespace {

// An absent nested object is no error: the record keeps its defaults, here a statusCode of 0.
bool readSuccess(const eng::Json* j, const char* what, HttpRspSuccessResult& out, std::string& error) {
    if (!j) return true;
    JsonFields f(*j, what);
    f.text("data", out.data).textMap("header", out.header).integer("statusCode", out.statusCode);
    if (!f.ok()) error = f.error();
    return f.ok();
}

bool readErr(const eng::Json* j, const char* what, HttpRspErrResult& out, std::string& error) {
    if (!j) return true;
    JsonFields f(*j, what);
    f.text("errMsg", out.errMsg).integer("errno", out.errno_);
    if (!f.ok()) error = f.error();
    return f.ok();
}

// Serves both GET and POST: the member name and the pointer to member say where the success part
// sits in the JSON and in the record, and the two inner names appear in the reasons, as in:
// HttpGetRspSuccessResult: "statusCode" is not a whole number.
template <class Rsp>
bool readHttpRsp(std::string_view text, const char* what, const char* successMember, const char* successWhat,
                 const char* errWhat, HttpRspSuccessResult Rsp::*successField, Rsp& out, std::string& error) {
    eng::Json j;
    if (!readJsonObject(text, what, j, error)) return false;
    Rsp r;
    // Both pointers lead into `j`, so `j` has to stay alive and unmoved until the nested reads are
    // done.
    const eng::Json* ok = nullptr;
    const eng::Json* err = nullptr;
    JsonFields f(j, what);
    f.boolean("success", r.success).object(successMember, ok).object("errResult", err);
    if (!f.ok()) {
        error = f.error();
        return false;
    }
    if (!readSuccess(ok, successWhat, r.*successField, error) || !readErr(err, errWhat, r.errResult, error)) return false;
    out = std::move(r);
    return true;
}

}  // namespace

bool readHttpGetRsp(std::string_view text, HttpGetRsp& out, std::string& error) {
    return readHttpRsp(text, "HttpGetRsp", "successResult", "HttpGetRspSuccessResult", "HttpGetRspErrResult",
                       &HttpGetRsp::successResult, out, error);
}

bool readHttpPostRsp(std::string_view text, HttpPostRsp& out, std::string& error) {
    return readHttpRsp(text, "HttpPostRsp", "succesResult", "HttpPostRspSuccessData", "HttpPostRspErrData",
                       &HttpPostRsp::succesResult, out, error);
}

// An empty errMsg with errno 7 gives "request failed (errno 7)".
std::string bridgeFailure(const HttpRspErrResult& e) {
    return (e.errMsg.empty() ? std::string("request failed") : e.errMsg) + " (errno " + std::to_string(e.errno_) + ")";
}

// Copies the data and headers, so the result does not depend on `r` afterwards.
HttpGetSuccessResult toGetResult(const HttpRspSuccessResult& r) {
    return HttpGetSuccessResult{r.data, HttpHeaders(r.header.begin(), r.header.end()), r.statusCode};
}

HttpPostSuccessResult toPostResult(const HttpRspSuccessResult& r) {
    return HttpPostSuccessResult{r.data, HttpHeaders(r.header.begin(), r.header.end()), r.statusCode};
}

bool readArchiveKeyInfos(const eng::Json& list, const char* what, std::vector<ArchiveKeyInfo>& out,
                         std::string& error) {
    // One bad entry refuses the whole list and leaves `out` as it was. An entry without a key or
    // version is accepted with that field's default, and an empty list gives an empty result.
    std::vector<ArchiveKeyInfo> keys;
    for (const eng::Json& e : list) {
        ArchiveKeyInfo k;
        JsonFields f(e, std::string(what) + " entry");
        f.text("key", k.key).integer("version", k.version);
        if (!f.ok()) {
            error = f.error();
            return false;
        }
        keys.push_back(std::move(k));
    }
    out = std::move(keys);
    return true;
}

bool readGetCloudArchiveKeysRsp(std::string_view text, GetCloudArchiveKeysRsp& out, std::string& error) {
    eng::Json j;
    if (!readJsonObject(text, "GetCloudArchiveKeysRsp", j, error)) return false;
    GetCloudArchiveKeysRsp r;
    const eng::Json* keys = nullptr;
    JsonFields f(j, "GetCloudArchiveKeysRsp");
    f.boolean("success", r.success).text("err", r.err).array("keys", keys);
    if (!f.ok()) {
        error = f.error();
        return false;
    }
    // No keys member means an empty list, not a failure; an answer that carries only `err` still
    // reads.
    if (keys && !readArchiveKeyInfos(*keys, "GetCloudArchiveKeysRsp.keys", r.keys, error)) return false;
    out = std::move(r);
    return true;
}

bool readGetCloudArchiveDataRsp(std::string_view text, GetCloudArchiveDataRsp& out, std::string& error) {
    eng::Json j;
    if (!readJsonObject(text, "GetCloudArchiveDataRsp", j, error)) return false;
    GetCloudArchiveDataRsp r;
    const eng::Json* data = nullptr;
    JsonFields f(j, "GetCloudArchiveDataRsp");
    f.boolean("success", r.success).text("err", r.err).object("data", data);
    if (f.ok() && data) {
        JsonFields d(*data, "GetCloudArchiveDataRspData");
        d.text("key", r.data.key).integer("version", r.data.version).text("content", r.data.content);
        // Hands the inner reason to the outer reader, so that finishRead() sees one verdict for
        // both levels.
        if (!d.ok()) f.refuse(d.error());
    }
    return finishRead(f, std::move(r), out, error);
}

}  // namespace rs
