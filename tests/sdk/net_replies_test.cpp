/*
 * Checks the readers that turn the JSON text of bridge, archive and ranking answers into records.
 * Such a reader takes the text, a record to fill and an error text, and returns whether the text
 * fitted. Fitting answers come first, with the HTTP records passed on to the conversions that give
 * the facade's result types and failure text. A table of misfits then looks for the reason in the
 * error text. The last test adds a reader that starts from parsed JSON, and the status and body
 * handling of a response.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/archive/vantor_archive.h"
#include "sdk/net/mini_game_replies.h"
#include "sdk/net/vantor_api.h"

namespace rs {
namespace {

TEST(MiniGameReplies, TheHttpBridgeAnswersReadIntoTheFacadesRecords) {
    HttpGetRsp get;
    std::string error;
    ASSERT_TRUE(readHttpGetRsp(
        R"({"success":true,"successResult":{"data":"body","header":{"Date":"d"},"statusCode":200},"errResult":null})",
        get, error))
        << error;
    EXPECT_TRUE(get.success);
    HttpGetSuccessResult g = toGetResult(get.successResult);
    EXPECT_EQ(g.Data, "body");
    EXPECT_EQ(g.Header["Date"], "d");
    EXPECT_EQ(g.StatusCode, 200);

    // The POST form spells its success member "succesResult".
    HttpPostRsp post;
    // This answer has neither "header" nor "errResult" and still reads, so an absent member is no
    // error. The refusals in the table further down come from members that are present with the
    // wrong type, or from text that is no JSON object at all.
    ASSERT_TRUE(readHttpPostRsp(R"({"success":true,"succesResult":{"data":"x","statusCode":201}})", post, error));
    EXPECT_EQ(toPostResult(post.succesResult).StateCode, 201);
    // post still holds the 201 answer with success true, so the false checked next shows that
    // reading into a used record replaces the flag.
    ASSERT_TRUE(readHttpPostRsp(R"({"success":false,"errResult":{"errMsg":"timeout","errno":5}})", post, error));
    EXPECT_FALSE(post.success);
    // The failure text joins both members: "timeout" and 5 give "timeout (errno 5)".
    EXPECT_EQ(bridgeFailure(post.errResult), "timeout (errno 5)");
}

TEST(MiniGameReplies, TheArchiveAnswersReadKeysAndEntries) {
    GetCloudArchiveKeysRsp keys;
    std::string error;
    ASSERT_TRUE(readGetCloudArchiveKeysRsp(R"({"success":true,"err":"","keys":[{"key":"a","version":3},{"key":"b"}]})",
                                           keys, error))
        << error;
    ASSERT_EQ(keys.keys.size(), 2u);
    EXPECT_EQ(keys.keys[0].version, 3);
    // The second entry came without a version, which reads as 0.
    EXPECT_EQ(keys.keys[1].version, 0);

    GetCloudArchiveDataRsp data;
    // The version is 2^53 + 1. Taken through a double it would round to 9007199254740992 and the
    // check would fail, so the number has to stay an integer all the way.
    ASSERT_TRUE(readGetCloudArchiveDataRsp(
        R"({"success":true,"data":{"key":"a","version":9007199254740993,"content":"c"}})", data, error));
    EXPECT_EQ(data.data.version, 9007199254740993) << "a 64-bit version past a double's precision";
    EXPECT_EQ(data.data.content, "c");
}

TEST(MiniGameReplies, ShapesThatDoNotFitAreRefusedWithTheirReason) {
    struct Case {
        const char* text;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        bool (*read)(std::string_view, std::string&);
        const char* error;
    };
    // Wraps the reader so that its record type does not show in the signature, which lets readers
    // of different records share one table. The record is dropped, so only the verdict and the
    // reason are compared.
    auto get = [](std::string_view t, std::string& e) {
        HttpGetRsp r;
        return readHttpGetRsp(t, r, e);
    };
    auto post = [](std::string_view t, std::string& e) {
        HttpPostRsp r;
        return readHttpPostRsp(t, r, e);
    };
    auto keys = [](std::string_view t, std::string& e) {
        GetCloudArchiveKeysRsp r;
        return readGetCloudArchiveKeysRsp(t, r, e);
    };
    auto data = [](std::string_view t, std::string& e) {
        GetCloudArchiveDataRsp r;
        return readGetCloudArchiveDataRsp(t, r, e);
    };
    auto ranks = [](std::string_view t, std::string& e) {
        VideoRankRsp r;
        return readVideoRankRsp(t, r, e);
    };
    // The third column is a fragment of the reason, with the nested record's name in front where
    // the row checks that too. The version 18446744073709551615 is 2^64 - 1, a whole number but
    // too large for a signed 64-bit field.
    const Case cases[] = {
        {"", get, "HttpGetRsp is not JSON"},
        {"[]", get, "HttpGetRsp is not a JSON object"},
        {R"({"success":"true"})", get, "\"success\" is not true or false"},
        {R"({"successResult":{"header":{"a":1}}})", get, "HttpGetRspSuccessResult: \"header\" is not an object of texts"},
        {R"({"successResult":{"statusCode":2.5}})", get, "\"statusCode\" is not a whole number"},
        {R"({"errResult":{"errno":"5"}})", post, "HttpPostRspErrData: \"errno\" is not a whole number"},
        {R"({"succesResult":[]})", post, "\"succesResult\" is not an object"},
        {R"({"keys":{}})", keys, "\"keys\" is not a list"},
        {R"({"keys":[{"key":1}]})", keys, "GetCloudArchiveKeysRsp.keys entry: \"key\" is not a text"},
        {R"({"keys":[7]})", keys, "is not a JSON object"},
        {R"({"data":{"version":"3"}})", data, "\"version\" is not a whole number"},
        {R"({"data":{"version":18446744073709551615}})", data, "\"version\" is not a whole number"},
        {R"({"err":5})", data, "\"err\" is not a text"},
        {R"({"code":0,"data":[{"rank":"1"}]})", ranks, "VideoRankItem: \"rank\" is not a whole number"},
        {R"({"data":{}})", ranks, "\"data\" is not a list"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a reason left by the row before cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(c.read(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

TEST(VantorReplies, RankListsAndArchiveModelsRead) {
    VideoRankRsp ranks;
    std::string error;
    ASSERT_TRUE(readVideoRankRsp(
        R"({"code":0,"codeMsg":"ok","data":[{"videoId":"v1","diggCount":"12","rank":1,"videoTag":"t"},{"videoId":"v2","rank":2}]})",
        ranks, error))
        << error;
    ASSERT_EQ(ranks.data.size(), 2u);
    // diggCount stays text, while rank is a number and is refused as the text "1" in the table
    // above.
    EXPECT_EQ(ranks.data[0].diggCount, "12");
    EXPECT_EQ(ranks.data[1].rank, 2);

    VantorArchiveModel m;
    ASSERT_TRUE(readVantorArchiveModel(R"({"ret":"ok","data":{"keys":{},"count":0}})", m, error));
    VantorArchiveReqAllKeyData all;
    // Reading goes in two steps: the model keeps "data" as JSON, and this second reader takes it
    // from there. An empty "keys" object is accepted, while the text "x" below is not.
    ASSERT_TRUE(readVantorArchiveReqAllKeyData(m.data, all, error)) << error;
    EXPECT_TRUE(all.keys.empty());
    EXPECT_FALSE(readVantorArchiveReqAllKeyData(eng::Json::parse(R"({"keys":"x"})"), all, error));
    EXPECT_FALSE(readVantorArchiveModel(R"({"ret":1})", m, error));

    VantorApiResponse r{HttpPostSuccessResult{"{\"a\":1}", {}, 200}};
    eng::Json j;
    EXPECT_TRUE(r.IsSuccess());
    ASSERT_TRUE(r.Json(j, error));
    EXPECT_EQ(j["a"], 1);
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the macro argument at the commas.
    EXPECT_FALSE((VantorApiResponse{HttpPostSuccessResult{"x", {}, 201}}).IsSuccess());
}

}  // namespace
}  // namespace rs
