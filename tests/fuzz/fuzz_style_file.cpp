// The style file reader and writer: whatever reads is written, reads again
// and from then on writes as the same bytes. (The first rewrite may still
// move things: an entry with an empty name is written without one, and is a
// skipped element, written after the entries, from the next read on.)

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
    Fuzz_Write(Fuzz_Folder() + "/in.css", Fuzz_Bytes(data, size));
    if (ReadAndWrite(Fuzz_WidePath("in.css"), Fuzz_WidePath("once.css"))) {
        Fuzz_Check(ReadAndWrite(Fuzz_WidePath("once.css"), Fuzz_WidePath("twice.css")) &&
                       ReadAndWrite(Fuzz_WidePath("twice.css"), Fuzz_WidePath("thrice.css")),
                   "a written style file does not read");
        Fuzz_Check(
            Fuzz_Read(Fuzz_Folder() + "/twice.css") == Fuzz_Read(Fuzz_Folder() + "/thrice.css"),
            "a third write differs");
    }
    return 0;
}
