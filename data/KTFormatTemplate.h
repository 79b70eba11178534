// KTFormatTemplate.h -- printf-style templates from text files, checked before they are filled in.
//
// Message templates ("level_up_info", "purchase_gold_success", ...) come from the language files, so
// a translator's typo must not reach printf: a "%s" where the caller passes a number, a "%n", or one
// conversion more than the caller supplies would be undefined behaviour. check() compares every
// conversion of a template with the kinds of the arguments the caller passes; format() fills in a
// template that passed the check, one conversion at a time, with each argument converted to exactly
// the type its conversion expects.
//
// Supported conversions: d i u o x X c (integers), f F e E g G a A (floating point), s (text) and
// "%%", with the flags "-+ #0", a decimal width and precision, and the length modifiers hh h l ll j
// z t L (which only say how wide the caller's number is; the argument itself decides). Refused: %n,
// %p, "*" widths or precisions, positional "%1$d", unknown conversions, a template that ends inside a
// conversion, and more conversions than arguments. Fewer conversions than arguments is fine (printf
// ignores the rest too). It does not localise numbers and does not look at wide characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class KTFormatArgKind : std::uint8_t { Integer, Floating, Text };

struct KTFormatArg {
    KTFormatArgKind kind = KTFormatArgKind::Integer;
    // Integers: the value, sign-extended from a signed type or zero-extended from an unsigned one,
    // with the byte width of the caller's type (so "%u" of -1 as an int prints 4294967295).
    std::int64_t integer = 0;
    bool isUnsigned = false;
    std::uint8_t bytes = 4;
    double floating = 0.0;
    const char* text = nullptr; // null prints as "(null)"

    static KTFormatArg ofSigned(std::int64_t value, std::uint8_t bytes);
    static KTFormatArg ofUnsigned(std::uint64_t value, std::uint8_t bytes);
    static KTFormatArg ofFloating(double value);
    static KTFormatArg ofText(const char* value);
};

class KTFormatTemplate {
  public:
    // True when every conversion of `format` takes the argument kind at its position.
    static bool check(std::string_view format, std::span<const KTFormatArgKind> kinds);
    // Fills `format` in, appending to `out`; false (and `out` untouched) when it does not pass check().
    static bool format(std::string_view format, std::span<const KTFormatArg> args, std::string& out);
    // Cuts `text` to at most `maxBytes` bytes without splitting a UTF-8 character.
    static void cutUtf8(std::string& text, std::size_t maxBytes);
};
