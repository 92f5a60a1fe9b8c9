// The resource file reader and writer: whatever reads is written, reads again
// and from then on writes as the same bytes. (The first rewrite may still
// move things into the writer's order.)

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
    Fuzz_CheckRewrites(Fuzz_Bytes(data, size), "res", ReadAndWrite);
    return 0;
}
