#include "engine/core/render/TextLayout.h"

namespace plume {

namespace {

// Scripts written without spaces (Chinese, Japanese) may break between any two characters. Korean
// puts spaces between its words and breaks only there, as Korean readers expect, so the Hangul
// syllables (U+AC00 to U+D7AF) are not among these.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that closes what comes before it never starts a line, and punctuation that opens
// what follows never ends one: both stay with their neighbour, as readers expect. So do Japanese's
// prolonged sound mark and small kana, which belong to the sound before them.
constexpr char32_t kClosing[] = {
    U',',  U'.',  U'!',  U'?',  U';',  U':',  U')',  U']',  U'}',  U'%',  U'、', U'。', U'〉', U'》',
    U'」', U'』', U'】', U'〕', U'〗', U'’',  U'”',  U'…',  U'»',  U'！', U'％', U'）', U'，', U'．',
    U'：', U'；', U'？', U'］', U'｝', U'ー', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ',
    U'ょ', U'ゎ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ',
};
constexpr char32_t kOpening[] = {
    U'(', U'[', U'{', U'〈', U'《', U'「', U'『', U'【', U'〔', U'〖', U'‘', U'“', U'«', U'（', U'［', U'｛',
};

template <std::size_t N> bool isOneOf(char32_t c, const char32_t (&set)[N]) {
    for (const char32_t member : set) {
        if (member == c) {
            return true;
        }
    }
    return false;
}

struct CodePoint {
    std::size_t offset;
    char32_t value;
};

void wrapParagraph(std::string_view text, std::size_t begin, std::size_t end, float wrapWidth,
                   const TextRunMeasure& measure, std::vector<TextLine>& lines) {
    std::vector<CodePoint> points;
    for (std::size_t pos = begin; pos < end;) {
        const std::size_t at = pos;
        const char32_t c = decodeUtf8(text.substr(0, end), pos);
        points.push_back({at, c});
    }
    const std::size_t n = points.size();
    auto offsetOf = [&](std::size_t index) { return index < n ? points[index].offset : end; };
    auto width = [&](std::size_t from, std::size_t to) {
        return measure(text.substr(offsetOf(from), offsetOf(to) - offsetOf(from)));
    };
    auto trimEnd = [&](std::size_t from, std::size_t to) {
        while (to > from && points[to - 1].value == U' ') {
            --to;
        }
        return to;
    };

    // A break before index i (0 < i < n) would put points[i] (or, past spaces, the next
    // character) first on a line and leave points[i - 1] last.
    auto breakKeepsPunctuation = [&](std::size_t i) {
        if (isOneOf(points[i - 1].value, kOpening)) {
            return false;
        }
        while (i < n && points[i].value == U' ') {
            ++i;
        }
        return i == n || !isOneOf(points[i].value, kClosing);
    };

    std::size_t start = 0;
    if (n == 0) {
        lines.push_back({begin, begin, 0.f});
        return;
    }
    while (start < n) {
        // The farthest break that still fits; a break lies before a space, or on either side of a
        // character of a script without spaces, or at the end.
        std::size_t best = 0;
        for (std::size_t i = start + 1; i <= n; ++i) {
            const bool isBreak = i == n || points[i].value == U' ' || breaksAnywhere(points[i].value) ||
                                 breaksAnywhere(points[i - 1].value);
            if (!isBreak || points[i - 1].value == U' ' || (i < n && !breakKeepsPunctuation(i))) {
                continue;
            }
            if (width(start, i) <= wrapWidth) {
                best = i;
            } else {
                break;
            }
        }
        if (best == 0) {
            // One word wider than the line: cut it where it stops fitting (at least one character).
            best = start + 1;
            while (best < n && points[best].value != U' ' && width(start, best + 1) <= wrapWidth) {
                ++best;
            }
            // Punctuation stays with its neighbour even if the cut line overhangs a little.
            while (best < n && !breakKeepsPunctuation(best)) {
                ++best;
            }
        }
        const std::size_t shownEnd = trimEnd(start, best);
        lines.push_back({offsetOf(start), offsetOf(shownEnd), width(start, shownEnd)});
        start = best;
        while (start < n && points[start].value == U' ') {
            ++start;
        }
    }
}

} // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra;
    char32_t value;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return value;
}

void layoutTextLines(std::string_view text, float wrapWidth, const TextRunMeasure& measure,
                     std::vector<TextLine>& lines) {
    lines.clear();
    std::size_t begin = 0;
    for (;;) {
        std::size_t end = text.find('\n', begin);
        const bool last = end == std::string_view::npos;
        if (last) {
            end = text.size();
        }
        if (wrapWidth > 0.f) {
            wrapParagraph(text, begin, end, wrapWidth, measure, lines);
        } else {
            lines.push_back({begin, end, measure(text.substr(begin, end - begin))});
        }
        if (last) {
            break;
        }
        begin = end + 1;
    }
}

} // namespace plume
