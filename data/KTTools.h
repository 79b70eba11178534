// KTTools.h -- the small static helpers the player data and every screen rest on.
//
// The save codec turns saved numbers into text that does not read as numbers: the Base64 layout with
// an alphabet of this game's own, fixed forever because every save depends on it. getFormattedString
// fills message templates that come from the language files, and refuses a template whose
// conversions do not match the arguments (logged once per template, returned unformatted).
// ktFormatName builds the short frame, file and key names that must fit a fixed size.
#pragma once

#include "data/KTEncryptData.h"
#include "data/KTFormatTemplate.h"
#include "engine/core/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class KTTools {
  public:
    // The codec's 64 characters: position p is the character for the 6-bit value p.
    static constexpr std::string_view kCodecAlphabet =
        "wm12ERC6x80+ityYnvB7pWuGP5LFJVH3TUgezM4kD/9hqcQraZISsNdOXojbAflK";
    static constexpr char kCodecPadding = '=';
    // The longest result of getFormattedString, in bytes.
    static constexpr std::size_t kFormattedMaxBytes = 255;

    static std::string ktEncodeData(const char* data, int len);
    // Decoding stops at the first "=", at the end of the text, or at a character that is not in the
    // alphabet (saved text never holds one; damaged text yields what was decoded before it).
    static std::string ktDecodeData(const std::string& text);
    // True when `text` is a complete codec string: alphabet characters, then at most two "=", with a
    // length that is a multiple of 4.
    static bool isCodecText(std::string_view text);
    static std::string ktIntToStr(int n);
    // Milliseconds since the Unix epoch, from the engine clock.
    static std::int64_t ktGetMillisecond();

    // printf-style formatting of a template from a text file with the given numbers and texts, cut
    // to at most 255 bytes on a character boundary. A template whose conversions do not match the
    // arguments is logged (once per template) and returned as it is.
    template <typename... Args>
    static std::string getFormattedString(const char* format, const Args&... args) {
        const KTFormatArg packed[] = {toFormatArg(args)..., KTFormatArg{}};
        return formatChecked(format, std::span<const KTFormatArg>(packed, sizeof...(Args)));
    }

    // Formats a name with a format written in the code (checked by the compiler) into at most
    // `capacity` - 1 bytes, the room of the fixed 32- and 64-byte name buffers. A name that does not
    // fit is logged and refused: the result is empty.
    static std::string ktFormatName(std::size_t capacity, const char* format, ...) PLUME_PRINTF_LIKE(2, 3);

  private:
    static std::string formatChecked(const char* format, std::span<const KTFormatArg> args);

    template <typename T> static KTFormatArg toFormatArg(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return KTFormatArg::ofSigned(value ? 1 : 0, sizeof(int));
        } else if constexpr (std::is_enum_v<T>) {
            return toFormatArg(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return KTFormatArg::ofSigned(
                value, static_cast<std::uint8_t>(sizeof(T) < sizeof(int) ? sizeof(int) : sizeof(T)));
        } else if constexpr (std::is_integral_v<T>) {
            return KTFormatArg::ofUnsigned(
                value, static_cast<std::uint8_t>(sizeof(T) < sizeof(int) ? sizeof(int) : sizeof(T)));
        } else if constexpr (std::is_floating_point_v<T>) {
            return KTFormatArg::ofFloating(static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, KTEncryptData>) {
            return KTFormatArg::ofUnsigned(value.getValue(), sizeof(unsigned int));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return KTFormatArg::ofText(value.c_str());
        } else if constexpr (std::is_convertible_v<T, const char*>) {
            return KTFormatArg::ofText(value);
        } else {
            static_assert(std::is_same_v<T, void>, "getFormattedString takes numbers and texts only");
        }
    }
};
