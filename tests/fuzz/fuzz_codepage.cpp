// The code-page conversions: bytes valid in a code page decode and encode back
// to text that decodes the same, and valid UTF-8 survives a round trip.

#include "tests/fuzz/fuzz_support.h"
#include "xmldoc/codepage.h"
#include "xmldoc/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = Fuzz_Bytes(data, size);
    for (const CodePage page : {CodePage::Gb18030, CodePage::Utf8}) {
        std::string utf8;
        size_t bad = 0;
        if (CodePage_Decode(page, bytes, &utf8, &bad)) {
            Fuzz_Check(Text_IsUtf8(utf8), "decoding gave invalid UTF-8");
            std::string encoded, decoded;
            Fuzz_Check(CodePage_Encode(page, utf8, &encoded, &bad),
                       "decoded text cannot be encoded");
            Fuzz_Check(CodePage_Decode(page, encoded, &decoded, &bad) && decoded == utf8,
                       "encoded text decodes otherwise");
        } else {
            Fuzz_Check(bad < bytes.size(), "a failed decode names no byte");
        }
        if (Text_IsUtf8(bytes)) {
            std::string encoded, decoded;
            Fuzz_Check(CodePage_Encode(page, bytes, &encoded, &bad),
                       "valid UTF-8 cannot be encoded");
            Fuzz_Check(CodePage_Decode(page, encoded, &decoded, &bad) && decoded == bytes,
                       "valid UTF-8 does not come back");
        }
    }
    return 0;
}
