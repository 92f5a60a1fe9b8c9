#pragma once
// Shared fixture of the uilib tests: the library started once, every seam
// reset around each test.

#include "uilib/quillo.h"
#include "uilib/quillo_test.h"

#include <gtest/gtest.h>

class UilibTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // A frame window destroyed after the test.
    HWINDOW MakeFrame(int cx = 1024, int cy = 680);
    // A modal window's client area, shown (not run), destroyed after the test.
    HWINDOW MakeDialog(int cx = 400, int cy = 300);

  private:
    std::vector<HWINDOW> windows_;
};
