/*
 * Turns a JSON text into a PellHostScript, starting from the defaults for the mode and overwriting
 * just the members the text names. A Reader wraps one JSON object together with its path, and
 * nested objects and list entries get a Reader of their own whose failure is passed up to the
 * parent. The result is returned only if the top reader is still ok at the end, so a script is
 * taken whole or refused.
 */
#include "sdk/pell/desktop/pell_host_script.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "engine/services/json.h"

namespace rs {
namespace {

// The error messages below spell out both limits as text, so a changed limit needs its message
// changed as well.
constexpr float kMaxSeconds = 86400;
constexpr size_t kMaxEntries = 10000;

// Reads one object's members, remembering the first problem.
class Reader {
public:
    Reader(const eng::Json& j, std::string path, std::string* error) : j_(j), path_(std::move(path)), error_(error) {}

    bool ok() const { return ok_; }
    bool fail(const std::string& key, const std::string& expected) {
        // Within one reader only the first failure writes the message. With path "host.login[0]"
        // and key "delay" it reads "host.login[0].delay: expected seconds from 0 to 86400". fail
        // always returns false, so callers can return its result directly.
        if (ok_ && error_) *error_ = path_ + (key.empty() ? "" : "." + key) + ": expected " + expected;
        ok_ = false;
        return false;
    }
    // A nested reader already said what was wrong.
    void markFailed() { ok_ = false; }
    bool only(std::initializer_list<const char*> keys) {
        // Callbacks call only first and go no further when it fails, so the lookups after it run
        // on an object whose keys are all known.
        if (!j_.is_object()) return fail("", "an object");
        for (auto it = j_.begin(); it != j_.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) return fail(it.key(), "no such key");
        }
        return ok_;
    }
    const eng::Json* find(const char* key) const {
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    void seconds(const char* key, float& out) {
        const eng::Json* v = find(key);
        if (!v) return;
        // The finite test cannot be dropped: a NaN is neither below 0 nor above the limit, so both
        // comparisons would let it through.
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0 ||
            v->get<double>() > kMaxSeconds)
            fail(key, "seconds from 0 to 86400");
        else out = float(v->get<double>());
    }
    void boolean(const char* key, bool& out) {
        const eng::Json* v = find(key);
        if (!v) return;
        if (!v->is_boolean()) fail(key, "true or false");
        else out = v->get<bool>();
    }
    void integer(const char* key, int& out) {
        const eng::Json* v = find(key);
        if (!v) return;
        // Read as 64 bits and compared before narrowing, so 3000000000 is refused instead of being
        // cut down to some other int.
        if (!v->is_number_integer() || v->get<int64_t>() < std::numeric_limits<int>::min() ||
            v->get<int64_t>() > std::numeric_limits<int>::max())
            fail(key, "a whole number");
        else out = int(v->get<int64_t>());
    }
    void text(const char* key, std::string& out) {
        const eng::Json* v = find(key);
        if (!v) return;
        if (!v->is_string()) fail(key, "a string");
        else out = v->get<std::string>();
    }
    template <class E>
    void choice(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        const eng::Json* v = find(key);
        if (!v) return;
        std::string all;
        // The accepted words are gathered during the search, so a miss can list them: "one of
        // success, fail, none". A value that is not a string matches nothing and ends in the same
        // message.
        for (const auto& n : names) {
            if (v->is_string() && v->get<std::string>() == n.first) {
                out = n.second;
                return;
            }
            all += all.empty() ? "" : ", ";
            all += n.first;
        }
        fail(key, "one of " + all);
    }
    // A list of objects, each read by `one` into a fresh T.
    template <class T, class F>
    void list(const char* key, std::vector<T>& out, F&& one) {
        const eng::Json* v = find(key);
        if (!v) return;
        // An empty list is refused because the last answer of a list repeats, which needs at least
        // one entry. To keep the default, leave the key out.
        if (!v->is_array() || v->empty() || v->size() > kMaxEntries)
            return void(fail(key, "a list of 1 to 10000 objects"));
        std::vector<T> items;
        for (size_t i = 0; i < v->size() && ok_; ++i) {
            // A fresh item takes the struct's own defaults, not those of the list being replaced.
            // In a window the default video answer is User, yet a script entry of {"seconds": 3}
            // gives Watch, with a delay of 0.1.
            T item;
            Reader r((*v)[i], path_ + "." + key + "[" + std::to_string(i) + "]", error_);
            one(r, item);
            if (!r.ok()) ok_ = false;
            items.push_back(std::move(item));
        }
        if (ok_) out = std::move(items);
    }
    template <class F>
    void object(const char* key, F&& one) {
        const eng::Json* v = find(key);
        if (!v) return;
        Reader r(*v, path_ + "." + key, error_);
        one(r);
        if (!r.ok()) ok_ = false;
    }

private:
    const eng::Json& j_;
    std::string path_;
    std::string* error_;
    bool ok_ = true;
};

void readAdvert(Reader& r, PellHostScript::Advert& a) {
    // The advert is changed in place, so an absent member keeps its own default: {"loadDelay": 2}
    // under bigNative still leaves ready false.
    if (!r.only({"ready", "loadDelay"})) return;
    r.boolean("ready", a.ready);
    r.seconds("loadDelay", a.loadDelay);
}

}  // namespace

PellHostScript PellHostScript::defaults(bool headless) {
    PellHostScript s;
    if (!headless) {
        // Only the answer differs from the headless defaults; delay and seconds keep the values
        // the struct gives them.
        s.rewardedVideo = {Video{VideoAnswer::User}};
        s.interstitialAnswers = {Inters{IntersAnswer::User}};
    }
    return s;
}

std::optional<PellHostScript> parsePellHostScript(std::string_view text, bool headless, std::string* error) {
    std::string why;
    std::optional<eng::Json> j = eng::parseJson(text, &why);
    if (!j) {
        if (error) *error = "not JSON: " + why;
        return std::nullopt;
    }
    PellHostScript s = PellHostScript::defaults(headless);
    Reader r(*j, "host", error);
    if (!r.only({"adverts", "init", "login", "rewardedVideo", "interstitial", "channelValue", "supportExit",
                 "singleGame", "customSwitch", "gifts", "blockedWords", "send"}))
        return std::nullopt;
    r.object("adverts", [&](Reader& a) {
        if (!a.only({"video", "interstitial", "banner", "bigNative", "floatIcon"})) return;
        a.object("video", [&](Reader& x) { readAdvert(x, s.video); });
        a.object("interstitial", [&](Reader& x) { readAdvert(x, s.interstitial); });
        a.object("banner", [&](Reader& x) { readAdvert(x, s.banner); });
        a.object("bigNative", [&](Reader& x) { readAdvert(x, s.bigNative); });
        a.object("floatIcon", [&](Reader& x) { readAdvert(x, s.floatIcon); });
    });
    r.object("init", [&](Reader& x) {
        if (!x.only({"answer", "delay"})) return;
        x.choice<bool>("answer", s.initSucceeds, {{"success", true}, {"fail", false}});
        x.seconds("delay", s.initDelay);
    });
    using LA = PellHostScript::LoginAnswer;
    r.list("login", s.login, [](Reader& x, PellHostScript::Login& l) {
        if (!x.only({"answer", "delay", "userId"})) return;
        x.choice<LA>("answer", l.answer, {{"success", LA::Success}, {"fail", LA::Fail}, {"none", LA::None}});
        x.seconds("delay", l.delay);
        x.text("userId", l.userId);
    });
    using VA = PellHostScript::VideoAnswer;
    r.list("rewardedVideo", s.rewardedVideo, [](Reader& x, PellHostScript::Video& v) {
        if (!x.only({"answer", "delay", "seconds", "closeAfter"})) return;
        x.choice<VA>("answer", v.answer,
                     {{"watch", VA::Watch}, {"close", VA::Close}, {"user", VA::User}, {"showFail", VA::ShowFail},
                      {"closeWithoutReward", VA::CloseWithoutReward}});
        x.seconds("delay", v.delay);
        x.seconds("seconds", v.seconds);
        x.seconds("closeAfter", v.closeAfter);
    });
    using IA = PellHostScript::IntersAnswer;
    // Not the "interstitial" under adverts: that one says whether and when the advert loads, this
    // one lists the answers to show requests.
    r.list("interstitial", s.interstitialAnswers, [](Reader& x, PellHostScript::Inters& v) {
        if (!x.only({"answer", "delay", "seconds"})) return;
        x.choice<IA>("answer", v.answer, {{"close", IA::Close}, {"user", IA::User}, {"showFail", IA::ShowFail}});
        x.seconds("delay", v.delay);
        x.seconds("seconds", v.seconds);
    });
    r.integer("channelValue", s.channelValue);
    r.boolean("supportExit", s.supportExit);
    r.boolean("singleGame", s.singleGame);
    r.boolean("customSwitch", s.customSwitch);
    // The keys are gift codes chosen by the script, so no fixed key list fits the outer object;
    // each value is checked by its own reader instead. An empty object is allowed.
    if (const eng::Json* g = r.find("gifts")) {
        if (!g->is_object() || g->size() > kMaxEntries) {
            r.fail("gifts", "an object of gift codes");
        } else {
            for (auto it = g->begin(); it != g->end() && r.ok(); ++it) {
                PellHostScript::Gift gift;
                Reader x(it.value(), "host.gifts." + it.key(), error);
                if (x.only({"propNumber", "propType"})) {
                    x.integer("propNumber", gift.propNumber);
                    x.text("propType", gift.propType);
                }
                // x has already written the message. Calling fail here would replace it, as r has
                // not failed yet.
                if (!x.ok()) r.markFailed();
                s.gifts[it.key()] = gift;
            }
        }
    }
    if (const eng::Json* b = r.find("blockedWords")) {
        // Checked in full before any word is copied. Unlike the lists read through list, this one
        // may be empty.
        bool good = b->is_array() && b->size() <= kMaxEntries;
        for (size_t i = 0; good && i < b->size(); ++i) good = (*b)[i].is_string() && !(*b)[i].get<std::string>().empty();
        if (!good) r.fail("blockedWords", "a list of non-empty strings");
        else for (const auto& w : *b) s.blockedWords.push_back(w.get<std::string>());
    }
    // Reached only while all is well so far. Without a "send" key raw stays empty, and so does
    // s.send.
    if (r.ok()) {
        std::vector<PellHostScript::RawMessage> raw;
        r.list("send", raw, [](Reader& x, PellHostScript::RawMessage& m) {
            if (!x.only({"at", "text"})) return;
            // Both members are required, since a default time or an empty text would pass
            // unnoticed. The empty key makes the message name the entry itself, such as
            // "host.send[0]".
            if (!x.find("at") || !x.find("text")) return void(x.fail("", "\"at\" and \"text\""));
            x.seconds("at", m.at);
            x.text("text", m.text);
        });
        s.send = std::move(raw);
    }
    if (!r.ok()) return std::nullopt;
    return s;
}

std::optional<PellHostScript> loadPellHostScript(const std::string& path, bool headless, std::string* error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << f.rdbuf();
    // Collected separately so that the file's path can be put in front, and so that error may be
    // null.
    std::string why;
    std::optional<PellHostScript> s = parsePellHostScript(text.str(), headless, &why);
    if (!s && error) *error = path + ": " + why;
    return s;
}

}  // namespace rs
