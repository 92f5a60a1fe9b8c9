#pragma once
// What the fuzz targets share: a scratch folder in memory, raw file access
// and a check that stops the run with the input that broke it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A folder of this target under /dev/shm (or the temporary folder), made once.
const std::string& Fuzz_Folder();
std::wstring Fuzz_WidePath(const std::string& name);  // in Fuzz_Folder()

void Fuzz_Write(const std::string& path, std::string_view bytes);
std::string Fuzz_Read(const std::string& path);

// Aborts, so libFuzzer keeps the input, when `ok` is false.
void Fuzz_Check(bool ok, const char* what);

// The round trip of a file format: `bytes` written as "in.<extension>"; when
// `readAndWrite` reads it and writes it elsewhere, what it wrote reads again,
// and from the second rewrite on the bytes stay the same.
using Fuzz_Rewrite = std::function<bool(const std::wstring& from, const std::wstring& to)>;
void Fuzz_CheckRewrites(std::string_view bytes, const std::string& extension,
                        const Fuzz_Rewrite& readAndWrite);

// Qt and the library on the headless platform, for targets that need windows.
void Fuzz_InitWindows();

inline std::string_view Fuzz_Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
