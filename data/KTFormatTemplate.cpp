#include "data/KTFormatTemplate.h"

#include <cstdio>

namespace {

// One conversion found in a template: where its text is, and what it needs.
struct Conversion {
    std::size_t begin = 0; // at the '%'
    std::size_t end = 0;   // one past the conversion character
    char type = 0;         // the conversion character; '%' for "%%"
    std::string flags;
    int width = -1;
    int precision = -1;
};

enum class ScanResult { Conversion, Literal, Bad };

bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Widths and precisions above this are a template fault, not a layout: they would only pad the
// result past the 255-byte cut.
constexpr int kMaxWidth = 255;

bool readNumber(std::string_view text, std::size_t& i, int& out) {
    out = 0;
    while (i < text.size() && isDigit(text[i])) {
        out = out * 10 + (text[i] - '0');
        if (out > kMaxWidth) {
            return false;
        }
        ++i;
    }
    return true;
}

// Reads the conversion that starts at text[at] == '%'.
ScanResult scanConversion(std::string_view text, std::size_t at, Conversion& c) {
    c = Conversion{};
    c.begin = at;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '%') {
        c.type = '%';
        c.end = i + 1;
        return ScanResult::Literal;
    }
    while (i < text.size() && isFlag(text[i])) {
        c.flags.push_back(text[i]);
        ++i;
    }
    if (i < text.size() && isDigit(text[i])) {
        if (!readNumber(text, i, c.width)) {
            return ScanResult::Bad;
        }
        if (i < text.size() && text[i] == '$') {
            return ScanResult::Bad; // positional arguments
        }
    }
    if (i < text.size() && text[i] == '*') {
        return ScanResult::Bad;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (i < text.size() && text[i] == '*') {
            return ScanResult::Bad;
        }
        if (!readNumber(text, i, c.precision)) {
            return ScanResult::Bad;
        }
    }
    // Length modifiers describe the caller's type in C; here the argument carries its own width.
    static constexpr std::string_view kLengthChars = "hljztL";
    std::size_t lengthChars = 0;
    while (i < text.size() && kLengthChars.find(text[i]) != std::string_view::npos) {
        if (++lengthChars > 2) {
            return ScanResult::Bad;
        }
        ++i;
    }
    if (i >= text.size()) {
        return ScanResult::Bad;
    }
    static constexpr std::string_view kTypes = "diuoxXcfFeEgGaAs";
    if (kTypes.find(text[i]) == std::string_view::npos) {
        return ScanResult::Bad; // %n, %p and everything unknown
    }
    c.type = text[i];
    c.end = i + 1;
    // Flag and precision combinations that C leaves undefined.
    const bool integer = std::string_view("diuoxX").find(c.type) != std::string_view::npos;
    const bool floating = std::string_view("fFeEgGaA").find(c.type) != std::string_view::npos;
    if (c.flags.find('#') != std::string::npos && !floating && c.type != 'o' && c.type != 'x' &&
        c.type != 'X') {
        return ScanResult::Bad;
    }
    if (c.flags.find('0') != std::string::npos && !integer && !floating) {
        return ScanResult::Bad;
    }
    if (c.precision >= 0 && c.type == 'c') {
        return ScanResult::Bad;
    }
    return ScanResult::Conversion;
}

KTFormatArgKind kindFor(char type) {
    switch (type) {
    case 's':
        return KTFormatArgKind::Text;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        return KTFormatArgKind::Floating;
    default:
        return KTFormatArgKind::Integer;
    }
}

// Walks the template, calling onConversion(conversion, index) for each argument-taking conversion and
// onText(view) for the literal text between them. False on the first fault.
template <typename OnText, typename OnConversion>
bool walk(std::string_view text, std::size_t argCount, OnText onText, OnConversion onConversion) {
    std::size_t index = 0;
    std::size_t literalStart = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        onText(text.substr(literalStart, i - literalStart));
        Conversion c;
        switch (scanConversion(text, i, c)) {
        case ScanResult::Bad:
            return false;
        case ScanResult::Literal:
            onText("%");
            break;
        case ScanResult::Conversion:
            if (index >= argCount || !onConversion(c, index)) {
                return false;
            }
            ++index;
            break;
        }
        i = c.end;
        literalStart = i;
    }
    onText(text.substr(literalStart));
    return true;
}

std::string directiveFor(const Conversion& c, std::string_view length, char type) {
    std::string directive = "%" + c.flags;
    if (c.width >= 0) {
        directive += std::to_string(c.width);
    }
    if (c.precision >= 0) {
        directive += '.';
        directive += std::to_string(c.precision);
    }
    directive += length;
    directive += type;
    return directive;
}

// The integer an argument holds, reduced to the width of its caller's type.
std::uint64_t unsignedBits(const KTFormatArg& a) {
    const auto raw = static_cast<std::uint64_t>(a.integer);
    return a.bytes >= 8 ? raw : raw & ((std::uint64_t{1} << (a.bytes * 8)) - 1);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// The directive is built above from a conversion that passed the scan, and the argument has
// exactly the type it names, so this is the one place a non-literal format is safe.
template <typename T> void appendFormatted(std::string& out, const std::string& directive, T value) {
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
    if (n > 0) {
        out.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n)
                                                                       : sizeof buffer - 1);
    }
}
#pragma GCC diagnostic pop

void appendConversion(std::string& out, const Conversion& c, const KTFormatArg& a) {
    switch (c.type) {
    case 's': {
        std::string directive = directiveFor(c, "", 's');
        appendFormatted(out, directive, a.text ? a.text : "(null)");
        return;
    }
    case 'c':
        appendFormatted(out, directiveFor(c, "", 'c'),
                        static_cast<int>(static_cast<unsigned char>(a.integer)));
        return;
    case 'd':
    case 'i':
        if (a.isUnsigned) {
            // Printed as the signed number of the same width, as C would with such an argument.
            const std::uint64_t bits = unsignedBits(a);
            const std::int64_t value =
                a.bytes >= 8
                    ? static_cast<std::int64_t>(bits)
                    : static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
            appendFormatted(out, directiveFor(c, "ll", c.type), static_cast<long long>(value));
        } else {
            appendFormatted(out, directiveFor(c, "ll", c.type), static_cast<long long>(a.integer));
        }
        return;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        appendFormatted(out, directiveFor(c, "ll", c.type), static_cast<unsigned long long>(unsignedBits(a)));
        return;
    default:
        appendFormatted(out, directiveFor(c, "", c.type), a.floating);
        return;
    }
}

} // namespace

KTFormatArg KTFormatArg::ofSigned(std::int64_t value, std::uint8_t bytes) {
    KTFormatArg a;
    a.kind = KTFormatArgKind::Integer;
    a.integer = value;
    a.bytes = bytes;
    return a;
}

KTFormatArg KTFormatArg::ofUnsigned(std::uint64_t value, std::uint8_t bytes) {
    KTFormatArg a;
    a.kind = KTFormatArgKind::Integer;
    a.integer = static_cast<std::int64_t>(value);
    a.isUnsigned = true;
    a.bytes = bytes;
    return a;
}

KTFormatArg KTFormatArg::ofFloating(double value) {
    KTFormatArg a;
    a.kind = KTFormatArgKind::Floating;
    a.floating = value;
    return a;
}

KTFormatArg KTFormatArg::ofText(const char* value) {
    KTFormatArg a;
    a.kind = KTFormatArgKind::Text;
    a.text = value;
    return a;
}

bool KTFormatTemplate::check(std::string_view format, std::span<const KTFormatArgKind> kinds) {
    return walk(
        format, kinds.size(), [](std::string_view) {},
        [&](const Conversion& c, std::size_t index) { return kindFor(c.type) == kinds[index]; });
}

bool KTFormatTemplate::format(std::string_view format, std::span<const KTFormatArg> args, std::string& out) {
    std::string result;
    const bool ok = walk(
        format, args.size(), [&](std::string_view text) { result.append(text); },
        [&](const Conversion& c, std::size_t index) {
            if (kindFor(c.type) != args[index].kind) {
                return false;
            }
            appendConversion(result, c, args[index]);
            return true;
        });
    if (ok) {
        out += result;
    }
    return ok;
}

void KTFormatTemplate::cutUtf8(std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return;
    }
    std::size_t cut = maxBytes;
    // A byte of the form 10xxxxxx continues the character before it: the cut moves to that
    // character's first byte so that the character goes whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    text.resize(cut);
}
