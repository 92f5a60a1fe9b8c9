// Inputs that once made the loader lose or garble a file, one per fault and
// named after it (regressions/), and whatever a fuzz target found since:
// each is refused or read, saved and read again unchanged.

#include "tests/xmldoc/xml_round_trip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(XmlRegressions, EveryKeptInputIsRefusedOrSavedUnchanged) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLO_XML_REGRESSIONS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(XmlRoundTrip_Fault(bytes.str()), "") << entry.path().filename();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}
