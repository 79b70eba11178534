// Message templates come from the language files, so a translator's typo is arbitrary input to
// printf-style formatting. The first bytes choose the arguments a caller passes; the rest is the
// template. Whatever the template, formatting is safe and its result stays within 255 bytes and
// whole UTF-8 characters.
#include "FuzzSupport.h"
#include "data/KTFormatTemplate.h"
#include "data/KTTools.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::size_t kMaxArgs = 4;

KTFormatArg argumentFor(std::uint8_t choice) {
    switch (choice % 8) {
    case 0:
        return KTFormatArg::ofSigned(-1234567, 4);
    case 1:
        return KTFormatArg::ofUnsigned(std::numeric_limits<std::uint32_t>::max(), 4);
    case 2:
        return KTFormatArg::ofSigned(std::numeric_limits<std::int64_t>::min(), 8);
    case 3:
        return KTFormatArg::ofFloating(1e308);
    case 4:
        return KTFormatArg::ofFloating(-0.000123);
    case 5:
        return KTFormatArg::ofText("金币 ✓");
    case 6:
        return KTFormatArg::ofText(nullptr);
    default:
        return KTFormatArg::ofText("a rather long text that fills a good part of the result buffer");
    }
}

bool isWholeUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plume::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t count = data[0] % (kMaxArgs + 1);
    if (size < 1 + count) {
        return 0;
    }
    std::array<KTFormatArg, kMaxArgs> args{};
    std::array<KTFormatArgKind, kMaxArgs> kinds{};
    for (std::size_t i = 0; i < count; ++i) {
        args[i] = argumentFor(data[1 + i]);
        kinds[i] = args[i].kind;
    }
    // The template as the text table hands it over: cut at its first NUL.
    std::string format(plume::fuzz::asText(data + 1 + count, size - 1 - count));
    format.resize(std::char_traits<char>::length(format.c_str()));

    const bool accepted = KTFormatTemplate::check(format, std::span(kinds.data(), count));
    std::string out;
    if (KTFormatTemplate::format(format, std::span(args.data(), count), out) != accepted) {
        std::abort(); // check() and format() disagree
    }
    const std::string shown = KTTools::getFormattedString(format.c_str(), -5, 4294967295u, "text", 2.5);
    if (shown.size() > KTTools::kFormattedMaxBytes) {
        std::abort();
    }
    std::string cut = out;
    KTFormatTemplate::cutUtf8(cut, 7);
    if (cut.size() > 7 || (isWholeUtf8(out) && !isWholeUtf8(cut))) {
        std::abort();
    }
    return 0;
}
