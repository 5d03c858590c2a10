/*
 * Plays a range of levels in a row by running headless sessions inside this process and reading
 * their JSON reports. Before each try runCampaign runs a scripted menu session that collects coins
 * and buys upgrades, sometimes a second one for the coin value, and then a session in which the
 * bot plays the level. Progress passes from session to session through one preference file in a
 * temporary folder, while the coins of the last run wait in a local variable until the next menu
 * session. A level that is lost after all its tries, or a session that fails, ends the campaign.
 * campaignMain puts a command line and a summary around this.
 */
#include "app/campaign.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <system_error>

#include "app/app_runner.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

namespace runestorm {
namespace {

namespace fs = std::filesystem;

constexpr int kHeroRequests = 60;      // as many hero levels as the coins pay for
// The coin value is bought while its price is under this share of the coins
// held after the hero's levels: cheap, it pays for itself within a few levels.
constexpr double kCoinValueShare = 0.5;
constexpr int kEnergyPerRun = 5;

// `code` stays -1 until runMain has returned, and `report` stays as constructed when the output
// was not JSON, for example after a refused option.
struct Session {
    int code = -1;
    eng::Json report;
    std::string err;
};

Session play(std::vector<std::string> args, const CampaignOptions& o, const GameHooks& hooks) {
    // "--report -" sends the report to the local `out` stream, from which it is parsed below;
    // other text in that stream would make the parse fail.
    args.insert(args.begin(), {"--headless", "--report", "-"});
    if (!o.dataDir.empty()) args.insert(args.end(), {"--data", o.dataDir});
    std::ostringstream out, err;
    Session s;
    {
        eng::LogCapture quiet;  // many sessions, all of them chatty
        s.code = runMain(args, hooks, out, err);
    }
    s.err = err.str();
    if (auto parsed = eng::parseJson(out.str())) s.report = std::move(*parsed);
    return s;
}

// Follows the keys one level at a time: {"upgrades", "coinValue", "level"} reads
// j.upgrades.coinValue.level. A missing key, a step that is not an object or a value that is not a
// number gives the fallback, so callers need no tests of their own.
int intAt(const eng::Json& j, std::initializer_list<const char*> path, int fallback = 0) {
    const eng::Json* at = &j;
    for (const char* key : path) {
        if (!at->is_object() || !at->contains(key)) return fallback;
        at = &(*at)[key];
    }
    return at->is_number() ? at->get<int>() : fallback;
}

// The time of the first event with this name, or -1 when there is none; callers test for >= 0.
double eventTime(const eng::Json& report, const char* name) {
    if (report.contains("events"))
        for (const eng::Json& e : report["events"])
            if (e.value("name", std::string()) == name) return e.value("t", -1.0);
    return -1;
}

// A short session of the menu: the script's events, no run.
Session shopSession(const std::string& script, const std::string& file, const std::string& prefs,
                    const CampaignOptions& o, const GameHooks& hooks) {
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the session reads it.
    std::ofstream(file) << script;
    // 0.3 s is 18 headless frames, which leaves room for script lines at 0.1 and 0.2.
    return play({"--seconds", "0.3", "--prefs", prefs, "--input", file}, o, hooks);
}

// A folder of the campaign's own for its store and scripts.
fs::path makeDir() {
    // mkdtemp replaces the X's in place with a unique ending, so it needs this writable string,
    // which then holds the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "runestorm_campaign_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The hero panel shows the hero at the player's level at least: what the
// menu does between two runs, done here on the store.
void followPlayerLevel(const std::string& prefsPath, const std::string& key, int level) {
    // A hero without an entry in the upgrade table has no key, and nothing is stored.
    if (key.empty()) return;
    // The store is opened here between sessions and let go on return, before the next session
    // opens it.
    eng::Prefs prefs(eng::makePrefsBackend(prefsPath));
    // The level is only ever raised. A missing key counts as 1, so level 1 writes nothing.
    if (prefs.getInt(key, 1) >= level) return;
    prefs.setInt(key, level);
    prefs.flush();
}

}  // namespace

bool CampaignResult::allWon() const {
    // all_of is true for an empty range, so a campaign that played nothing has to be excluded by
    // its own test.
    return errors.empty() && !levels.empty() &&
           std::all_of(levels.begin(), levels.end(), [](const CampaignLevel& l) { return l.won; });
}

// The characters of all assets are flattened into one list in file order. A position in this list
// is what runCampaign passes as --hero, so the order must stay that of the game's own hero index.
std::vector<CampaignHero> campaignHeroes(const std::string& dataDir) {
    std::vector<CampaignHero> out;
    const auto heroes = eng::readJsonFile((fs::path(dataDir) / "heroes.json").string());
    if (!heroes || !heroes->is_array()) return out;
    for (const eng::Json& asset : *heroes)
        if (asset.contains("characters") && asset["characters"].is_array())
            for (const eng::Json& c : asset["characters"])
                out.push_back({c.value("vikingName", std::string()), c.value("fullUpgrade", std::string()), {}});
    // The second table is optional: without it the preference keys stay empty, and
    // followPlayerLevel then does nothing.
    const auto upgrades = eng::readJsonFile((fs::path(dataDir) / "assets" / "progression_upgrades.json").string());
    if (upgrades && upgrades->is_array())
        for (const eng::Json& u : *upgrades)
            for (CampaignHero& h : out)
                if (u.value("name", std::string()) == h.upgrade) h.prefsKey = u.value("prefsName", std::string());
    return out;
}

CampaignResult runCampaign(const CampaignOptions& o, const GameHooks& hooks, std::ostream* progress) {
    CampaignResult result;
    const fs::path dir = makeDir();
    if (dir.empty()) {
        result.errors.push_back("no folder for the campaign's store");
        return result;
    }
    const std::string prefs = (dir / "prefs.sqlite3").string();
    const std::string shopScript = (dir / "shop.txt").string();
    const std::vector<CampaignHero> heroes = campaignHeroes(findDataDir(o.dataDir));
    if (heroes.empty()) {
        result.errors.push_back("no hero table in the data folder");
        return result;
    }
    // A negative or too large index starts with hero 0. A negative one also lets the campaign
    // change heroes as levels unlock them, further down.
    int hero = o.hero >= 0 && o.hero < static_cast<int>(heroes.size()) ? o.hero : 0;
    int credit = o.startCoins;  // coins still to be collected
    int tries = 0;       // every try gets its own seed
    int coinsHeld = 0;   // the balance with the run coins still to be collected

    for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
        CampaignLevel row;
        row.level = level;
        for (int attempt = 1; attempt <= o.attempts && !row.won; ++attempt) {
            const CampaignHero& heroUpgrade = heroes[static_cast<size_t>(hero)];
            followPlayerLevel(prefs, heroUpgrade.prefsKey, level);
            // The menu between two runs: collect, refill, buy the hero's levels...
            std::ostringstream shop;
            // A script line is time, "event", name and payload. Energy and coins come at 0.1 and
            // the purchases at 0.2, so the money is there before it is spent.
            shop << "0.1 event addEnergyFromUIEvent " << kEnergyPerRun << '\n';
            if (credit > 0) shop << "0.1 event addCoinFromUIEvent " << credit << '\n';
            // Cleared as soon as it is in the script, so no coin is paid twice. With 500 start
            // coins the first shop collects 500; if the run then earns 120, the next shop collects
            // 120.
            credit = 0;
            if (o.buy && !heroUpgrade.upgrade.empty())
                for (int i = 0; i < kHeroRequests; ++i) shop << "0.2 event onUIUpgradeRequest " << heroUpgrade.upgrade << '\n';
            Session bought = shopSession(shop.str(), shopScript, prefs, o, hooks);
            // ...then the coin value with what is left, while it is cheap.
            if (bought.code == kExitOk && o.buy) {
                // Reads the balance after the hero's levels were bought. With 1000 coins a price
                // of 499 is paid and one of 500 is not; a report without a price gives -1 and
                // skips the purchase. At most one coin value level is asked for per try.
                const int coins = intAt(bought.report, {"run", "coins"});
                const int price = intAt(bought.report, {"run", "upgrades", "coinValue", "price"}, -1);
                if (price >= 0 && price < kCoinValueShare * coins)
                    bought = shopSession("0.2 event onUIUpgradeRequest coinValue\n", shopScript, prefs, o, hooks);
            }
            // `bought` holds whichever shop session ran last, so this one test covers both. The
            // break leaves the tries, and the errors test after them ends the campaign.
            if (bought.code != kExitOk) {
                result.errors.push_back("level " + std::to_string(level) + ": the shop session failed: " + bought.err);
                break;
            }

            // `tries` runs on across levels, so a second try is not a replay of the first: from
            // seed 1 the tries use 1, 2, 3 and so on.
            const uint64_t seed = o.seed + uint64_t(tries++);
            const Session run = play({"--autoplay", "--prefs", prefs, "--level", std::to_string(level), "--hero",
                                      std::to_string(hero),
                                      "--seed", std::to_string(seed), "--seconds", std::to_string(o.levelSeconds)},
                                     o, hooks);
            if (run.code != kExitOk || !run.report.contains("run")) {
                result.errors.push_back("level " + std::to_string(level) + ": the run failed: " + run.err);
                break;
            }
            const eng::Json& r = run.report["run"];
            // Counted only once the session has given a usable report.
            ++row.attempts;
            // The stored win count carries over from earlier levels: this run's own completion decides.
            const double completed = eventTime(run.report, "onLevelCompleted");
            row.won = completed >= 0;
            const double started = eventTime(run.report, "onGameStart");
            // A win ends at its completion event and a loss at the hero's death; when neither
            // happened, the time ran out and the session's whole length is used. A start at 2.0
            // and a win at 95.5 give 93.5 s. A missing start event counts as 0.
            const double ended = row.won ? completed : eventTime(run.report, "onPlayerDied");
            row.seconds = (ended >= 0 ? ended : run.report.value("seconds", 0.0)) - std::max(started, 0.0);
            credit += intAt(r, {"coinsRun"});
            // Sums the coins over all tries of the level, while the seconds, hero and upgrade
            // levels in the row are those of the last try.
            row.coinsEarned += intAt(r, {"coinsRun"});
            row.hero = heroUpgrade.name;
            row.heroLevel = intAt(r, {"upgrades", heroUpgrade.upgrade.c_str(), "level"});
            // A player tries the newest hero the levels have unlocked.
            if (o.hero < 0 && r.contains("unlockedHeroes") && r["unlockedHeroes"].is_array() && !r["unlockedHeroes"].empty()) {
                // The last name in the list is taken as the newest. The change applies from the
                // next try on, and a name that is not in the hero table leaves the hero as it is.
                const std::string newest = r["unlockedHeroes"].back().get<std::string>();
                for (size_t i = 0; i < heroes.size(); ++i)
                    if (heroes[i].name == newest) hero = static_cast<int>(i);
            }
            row.coinValueLevel = intAt(r, {"upgrades", "coinValue", "level"});
            if (!row.won)
                row.killedBy = r["heroDead"].get<bool>() ? r["hero"].value("killedBy", std::string("?")) : "(time ran out)";
            coinsHeld = intAt(r, {"coins"}) + credit;
        }
        row.coinsAfter = coinsHeld;
        result.levels.push_back(row);
        if (progress) {
            // Wraps the one row in a result of its own, so progress lines and full tables share a
            // format.
            printCampaign(CampaignResult{{row}, {}}, *progress);
            progress->flush();
        }
        if (!row.won || !result.errors.empty()) break;
    }
    // With an error_code a folder that cannot be removed raises no exception, and the result is
    // still returned.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return result;
}

void printCampaign(const CampaignResult& result, std::ostream& out) {
    for (const CampaignLevel& l : result.levels) {
        char line[256];
        // snprintf cuts the line to the buffer, so long hero or killer names shorten the row
        // instead of overrunning it.
        std::snprintf(line, sizeof line,
                      "level %2d  %s  tries %d  %6.1f s  coins +%-6d  %-8s %2d  coin value %2d%s%s", l.level,
                      l.won ? "won " : "LOST", l.attempts, l.seconds, l.coinsEarned, l.hero.c_str(), l.heroLevel,
                      l.coinValueLevel, l.killedBy.empty() ? "" : "  lost a try to ", l.killedBy.c_str());
        out << line << '\n';
    }
}

int campaignMain(const std::vector<std::string>& args, const GameHooks& hooks, std::ostream& out, std::ostream& err) {
    CampaignOptions o;
    // Returns the exit code, so a bad option can be reported and left with one return.
    auto usage = [&](const std::string& bad) {
        err << "runestorm_campaign: bad option '" << bad << "'\n"
            << "usage: runestorm_campaign [--levels A-B] [--attempts N] [--level-seconds S] [--seed N] [--hero N]"
               " [--coins N] [--no-buy] [--data DIR]\n";
        return kExitBadUsage;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // Still names the option after ++i has moved on to its value, which the comparisons and
        // messages below rely on.
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--no-buy") {
            o.buy = false;
        } else if (a == "--data" && hasValue) {
            o.dataDir = args[++i];
        } else if (a == "--levels" && hasValue) {
            const std::string& v = args[++i];
            int first = 0, last = 0;
            // "3-7" gives both ends; "5" matches one number here and goes on to the next branch,
            // which plays level 5 alone.
            if (std::sscanf(v.c_str(), "%d-%d", &first, &last) == 2 && first >= 1 && last >= first) {
                o.firstLevel = first;
                o.lastLevel = last;
            } else if (std::sscanf(v.c_str(), "%d", &first) == 1 && first >= 1) {
                o.firstLevel = o.lastLevel = first;
            } else {
                return usage(a + " " + v);
            }
        } else if ((a == "--attempts" || a == "--level-seconds" || a == "--seed" || a == "--hero" || a == "--coins") &&
                   hasValue) {
            char* end = nullptr;
            const double v = std::strtod(args[++i].c_str(), &end);
            // strtod stops at the first character it cannot use, so anything left over, as in
            // "3x", is refused, and so is a negative number.
            if (!end || *end != '\0' || v < 0) return usage(a + " " + args[i]);
            // At least one try, so "--attempts 0" still plays.
            if (a == "--attempts") o.attempts = std::max(1, int(v));
            if (a == "--level-seconds") o.levelSeconds = v;
            if (a == "--seed") o.seed = uint64_t(v);
            if (a == "--hero") o.hero = int(v);
            if (a == "--coins") o.startCoins = int(v);
        } else {
            return usage(a);
        }
    }
    // Passing `out` prints a row as soon as its level is over; only the totals are left to print
    // afterwards.
    const CampaignResult r = runCampaign(o, hooks, &out);
    for (const std::string& e : r.errors) err << "runestorm_campaign: " << e << '\n';
    int tries = 0;
    double seconds = 0;
    for (const CampaignLevel& l : r.levels) {
        tries += l.attempts;
        seconds += l.seconds;
    }
    out << "campaign: " << r.levels.size() << " levels, " << tries << " tries, " << std::fixed << std::setprecision(0)
        << seconds << " s of play" << (r.allWon() ? ", every level won" : ", stopped at a lost level") << '\n';
    return r.allWon() ? kExitOk : kExitFailure;
}

}  // namespace runestorm
