// The resource file reader and writer: whatever reads is written, reads again
// and from then on writes as the same bytes. (The first rewrite may still
// lose an element with an empty name: it is written without one and skipped
// by the next read.)

#include "resources/format/resource_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool ReadAndWrite(const std::wstring& from, const std::wstring& to) {
    std::vector<ResourceEntry> entries;
    if (!Res_ReadFile(from, entries)) {
        return false;
    }
    Fuzz_Check(Res_WriteFile(to, Res_GroupByFolder(entries)),
               "a resource file that reads cannot be written");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Write(Fuzz_Folder() + "/in.res", Fuzz_Bytes(data, size));
    if (ReadAndWrite(Fuzz_WidePath("in.res"), Fuzz_WidePath("once.res"))) {
        Fuzz_Check(ReadAndWrite(Fuzz_WidePath("once.res"), Fuzz_WidePath("twice.res")) &&
                       ReadAndWrite(Fuzz_WidePath("twice.res"), Fuzz_WidePath("thrice.res")),
                   "a written resource file does not read");
        Fuzz_Check(
            Fuzz_Read(Fuzz_Folder() + "/twice.res") == Fuzz_Read(Fuzz_Folder() + "/thrice.res"),
            "a third write differs");
    }
    return 0;
}
