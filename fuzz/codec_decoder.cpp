// Saved numbers pass through the text codec; a damaged save hands the decoder any bytes at all.
// Decoding must be total, and encoding any bytes must decode back to them.
#include "FuzzSupport.h"
#include "data/KTTools.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plume::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(plume::fuzz::asText(data, size));
    const std::string decoded = KTTools::ktDecodeData(text);
    if (decoded.size() > text.size()) {
        std::abort();
    }
    if (KTTools::isCodecText(text) &&
        KTTools::ktEncodeData(decoded.data(), static_cast<int>(decoded.size())).size() != text.size()) {
        std::abort(); // a complete codec string decodes to bytes that encode to the same length
    }
    const std::string encoded = KTTools::ktEncodeData(text.data(), static_cast<int>(text.size()));
    if (!KTTools::isCodecText(encoded) || KTTools::ktDecodeData(encoded) != text) {
        std::abort();
    }
    return 0;
}
