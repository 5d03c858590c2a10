#include "sdk/net/http_date.h"

#include <array>

namespace rs {
namespace {

constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool isLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int64_t y, int m) {
    static constexpr int kLen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kLen[m - 1];
}

// A cursor over the header text; every read either consumes exactly what it
// names or fails and leaves the parse failed.
class Cursor {
public:
    explicit Cursor(std::string_view s) : s_(s) {}

    bool literal(std::string_view lit) {
        if (s_.substr(pos_, lit.size()) != lit) return false;
        pos_ += lit.size();
        return true;
    }
    // Exactly `n` decimal digits.
    bool digits(int n, int& out) {
        if (pos_ + size_t(n) > s_.size()) return false;
        int v = 0;
        for (int i = 0; i < n; ++i) {
            char c = s_[pos_ + size_t(i)];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        pos_ += size_t(n);
        out = v;
        return true;
    }
    // Index of the name in `names` that the text continues with (names are
    // tried longest first by the caller's order), or -1.
    template <size_t N>
    int name(const std::array<std::string_view, N>& names) {
        for (size_t i = 0; i < N; ++i)
            if (literal(names[i])) return int(i);
        return -1;
    }
    bool atEnd() const { return pos_ == s_.size(); }
    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

private:
    std::string_view s_;
    size_t pos_ = 0;
};

// "HH:MM:SS"
bool timeOfDay(Cursor& c, int& h, int& m, int& s) {
    return c.digits(2, h) && c.literal(":") && c.digits(2, m) && c.literal(":") && c.digits(2, s) && h <= 23 &&
           m <= 59 && s <= 60;
}

std::optional<int64_t> toSeconds(int64_t year, int month, int day, int h, int m, int s) {
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    return daysFromCivil(year, month, day) * 86400 + h * 3600 + m * 60 + s;
}

std::string_view trimHeaderValue(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    return t;
}

// "Sun, 06 Nov 1994 08:49:37 GMT" after the weekday and the comma.
std::optional<int64_t> imfFixdate(Cursor c) {
    int day, year, h, m, s;
    if (!c.literal(" ") || !c.digits(2, day) || !c.literal(" ")) return std::nullopt;
    int month = c.name(kMonths);
    if (month < 0 || !c.literal(" ") || !c.digits(4, year) || !c.literal(" ") || !timeOfDay(c, h, m, s) ||
        !c.literal(" GMT") || !c.atEnd())
        return std::nullopt;
    return toSeconds(year, month + 1, day, h, m, s);
}

// "Sunday, 06-Nov-94 08:49:37 GMT" after the weekday and the comma.
std::optional<int64_t> rfc850(Cursor c) {
    int day, yy, h, m, s;
    if (!c.literal(" ") || !c.digits(2, day) || !c.literal("-")) return std::nullopt;
    int month = c.name(kMonths);
    if (month < 0 || !c.literal("-") || !c.digits(2, yy) || !c.literal(" ") || !timeOfDay(c, h, m, s) ||
        !c.literal(" GMT") || !c.atEnd())
        return std::nullopt;
    // No clock to compare with: two-digit years below 70 are this century.
    int year = yy < 70 ? 2000 + yy : 1900 + yy;
    return toSeconds(year, month + 1, day, h, m, s);
}

// "Sun Nov  6 08:49:37 1994" after the weekday.
std::optional<int64_t> asctime(Cursor c) {
    int day, year, h, m, s;
    if (!c.literal(" ")) return std::nullopt;
    int month = c.name(kMonths);
    if (month < 0 || !c.literal(" ")) return std::nullopt;
    if (c.peek() == ' ') {
        c.literal(" ");
        if (!c.digits(1, day)) return std::nullopt;
    } else if (!c.digits(2, day)) {
        return std::nullopt;
    }
    if (!c.literal(" ") || !timeOfDay(c, h, m, s) || !c.literal(" ") || !c.digits(4, year) || !c.atEnd())
        return std::nullopt;
    return toSeconds(year, month + 1, day, h, m, s);
}

}  // namespace

int64_t daysFromCivil(int64_t y, int m, int d) {
    // Howard Hinnant's days_from_civil: eras of 400 years starting in March.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::optional<int64_t> parseHttpDate(std::string_view text) {
    std::string_view t = trimHeaderValue(text);
    Cursor c(t);
    // Long names first: "Sunday" must not be read as "Sun" + "day".
    if (c.name(kLongDays) >= 0) return c.literal(",") ? rfc850(c) : std::nullopt;
    if (c.name(kDays) < 0) return std::nullopt;
    if (c.literal(",")) return imfFixdate(c);
    return asctime(c);
}

}  // namespace rs
