/*
 * Turns text with bold, colour and sprite tags into a flat list of styled runs. parseRichText
 * scans for '<', has classify judge what lies up to '>', and keeps the open tags in a Style that
 * appendText stamps onto the text. Whatever is not a valid tag at its place stays in the output as
 * ordinary text, so parsing has no error result.
 */
#include "engine/text/rich_text.h"

#include <cctype>

#include "engine/render/hex_color.h"

namespace eng {

namespace {

struct Style {
    // A stack, so closing an inner colour brings back the outer one. Bold is a depth count kept
    // apart from it, so the two kinds of tag may overlap without nesting properly.
    std::vector<Color> colors;
    int bold = 0;
};

void appendText(std::vector<RichRun>& runs, const Style& st, std::string_view text) {
    if (text.empty()) return;
    std::optional<Color> color;
    if (!st.colors.empty()) color = st.colors.back();
    bool bold = st.bold > 0;
    // Equal neighbours are merged: "<b>a</b><b>b</b>" gives one bold run "ab".
    if (!runs.empty() && runs.back().kind == RichRun::Kind::Text && runs.back().color == color &&
        runs.back().bold == bold) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({RichRun::Kind::Text, std::string(text), color, bold});
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view unquote(std::string_view s) {
    s = trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    // A quote without its partner yields an empty view, which validSpriteName refuses.
    if (!s.empty() && (s.front() == '"' || s.front() == '\'' || s.back() == '"' || s.back() == '\'')) return {};
    return s;
}

bool validSpriteName(std::string_view n) {
    if (n.empty()) return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

struct MarkupTag {
    enum class Kind : uint8_t { None, Bold, EndBold, Color, EndColor, Sprite } kind = Kind::None;
    Color color;
    // A view into the parsed text, valid as long as that text; parseRichText copies it into the
    // run.
    std::string_view name;
};

// What the text between '<' and '>' is, if it is a tag we know.
MarkupTag classify(std::string_view body) {
    MarkupTag t;
    if (body == "b") t.kind = MarkupTag::Kind::Bold;
    if (body == "/b") t.kind = MarkupTag::Kind::EndBold;
    if (body == "/color") t.kind = MarkupTag::Kind::EndColor;
    if (t.kind != MarkupTag::Kind::None) return t;
    if (body.starts_with("color=")) {
        auto c = parseHexColor(unquote(body.substr(6)));
        if (c) {
            t.kind = MarkupTag::Kind::Color;
            t.color = *c;
        }
        return t;
    }
    // Whitespace must follow the word, so "sprites name=x" is no tag. From "sprite name='coin'"
    // the steps below leave "name='coin'", then "='coin'", then "coin".
    if (body.starts_with("sprite") && body.size() > 6 && std::isspace(static_cast<unsigned char>(body[6]))) {
        std::string_view rest = trim(body.substr(6));
        if (!rest.starts_with("name")) return t;
        rest = trim(rest.substr(4));
        if (!rest.starts_with("=")) return t;
        std::string_view name = unquote(rest.substr(1));
        if (validSpriteName(name)) {
            t.kind = MarkupTag::Kind::Sprite;
            t.name = name;
        }
    }
    return t;
}

}  // namespace

std::vector<RichRun> parseRichText(std::string_view s) {
    std::vector<RichRun> runs;
    Style st;
    size_t textStart = 0, i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        size_t close = s.find('>', i + 1);
        size_t nextOpen = s.find('<', i + 1);
        // In "1 < 2 <b>x</b>" the first '<' meets another '<' before any '>', so it is passed over
        // and the real tag is still found.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;  // a lone '<' is text
            continue;
        }
        MarkupTag tag = classify(s.substr(i + 1, close - i - 1));
        bool ok = tag.kind != MarkupTag::Kind::None && !(tag.kind == MarkupTag::Kind::EndBold && st.bold == 0) &&
                  !(tag.kind == MarkupTag::Kind::EndColor && st.colors.empty());
        // textStart stays put, so the rejected characters go out with the next stretch of text. A
        // closing tag with nothing open ends up here too, which keeps the pops below from hitting
        // an empty stack.
        if (!ok) {
            ++i;  // shown as typed
            continue;
        }
        // Flushed before the switch, since this text belongs to the style in force before the tag.
        appendText(runs, st, s.substr(textStart, i - textStart));
        switch (tag.kind) {
            case MarkupTag::Kind::Bold: ++st.bold; break;
            case MarkupTag::Kind::EndBold: --st.bold; break;
            case MarkupTag::Kind::Color: st.colors.push_back(tag.color); break;
            case MarkupTag::Kind::EndColor: st.colors.pop_back(); break;
            case MarkupTag::Kind::Sprite:
                runs.push_back({RichRun::Kind::Sprite, std::string(tag.name), std::nullopt, st.bold > 0});
                break;
            case MarkupTag::Kind::None: break;
        }
        textStart = close + 1;
        i = close + 1;
    }
    // Tags left open simply apply to the end. If the text ends in a tag, textStart equals the size
    // and the empty remainder adds no run.
    appendText(runs, st, s.substr(textStart));
    return runs;
}

std::string plainText(const std::vector<RichRun>& runs) {
    std::string out;
    for (const RichRun& r : runs)
        if (r.kind == RichRun::Kind::Text) out += r.text;
    return out;
}

}  // namespace eng
