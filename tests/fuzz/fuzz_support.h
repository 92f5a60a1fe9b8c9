#pragma once
// What the fuzz targets share: a scratch folder in memory, raw file access
// and a check that stops the run with the input that broke it.

#include <cstdint>
#include <string>
#include <string_view>

// A folder of this target under /dev/shm (or the temporary folder), made once.
const std::string& Fuzz_Folder();
std::wstring Fuzz_WidePath(const std::string& name);  // in Fuzz_Folder()

void Fuzz_Write(const std::string& path, std::string_view bytes);
std::string Fuzz_Read(const std::string& path);

// Aborts, so libFuzzer keeps the input, when `ok` is false.
void Fuzz_Check(bool ok, const char* what);

// Qt and the library on the headless platform, for targets that need windows.
void Fuzz_InitWindows();

inline std::string_view Fuzz_Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
