// The style file reader and writer: whatever reads is written, reads again
// and from then on writes as the same bytes. (The first rewrite may still
// move things into the writer's order.)

#include "styles/format/style_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool ReadAndWrite(const std::wstring& from, const std::wstring& to) {
    StyleFile file;
    if (!StyleFile_Read(from, &file)) {
        return false;
    }
    std::vector<const StyleEntry*> entries;
    for (const auto& entry : file.entries) {
        entries.push_back(entry.get());
    }
    Fuzz_Check(StyleFile_Write(to, entries, file.skipped.get(), L""),
               "a style file that reads cannot be written");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_CheckRewrites(Fuzz_Bytes(data, size), "css", ReadAndWrite);
    return 0;
}
