#pragma once
// Runs the layout runner in the test's process on files in a temporary
// folder, as its command line would, and reads back what it rendered.

#include "runner/runner_main.h"
#include "tests/project/test_files.h"
#include "uilib/quillo.h"
#include "uilib/quillo_test.h"

#include <gtest/gtest.h>

// A window layout of `width` x `height` with default borders and caption,
// whose client area holds `client` (element XML).
std::string WindowLayout(const std::string& client, int width = 300, int height = 200,
                         const std::string& rootAttrs = "");
// A style file holding `entries` (style entry XML).
std::string StyleFile(const std::string& entries);
// A resource file holding `entries`.
std::string ResourceFile(const std::string& entries);
// A 20 x 20 picture in nine parts of 5-pixel borders: corners red (top
// left), blue (top right), green (bottom left), yellow (bottom right);
// edges grey; the middle black.
std::string NineGridPng();
// A zip archive holding one member, encrypted with `password` unless empty.
std::string ZipWith(const std::string& member, const std::string& bytes,
                    const std::string& password);

class RunnerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `utf8` as a GB18030 file into the folder; returns its path.
    std::wstring Write(const std::string& name, const std::string& utf8);
    // Writes raw bytes (pictures, archives) into the folder; returns the path.
    std::wstring WriteRaw(const std::string& name, const std::string& bytes);
    // Runs the runner with `argv`; the exit code, with what it printed.
    int Run(const std::vector<std::wstring>& argv);
    // --render of the designer's one argument; the image, or none.
    HIMAGE Render(const std::wstring& argument);

    TempDir dir;
    std::string out;
    std::string err;

  private:
    int renders_ = 0;
};
