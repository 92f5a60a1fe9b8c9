// The document loader with its header, code pages and printed form.

#include "tests/fuzz/fuzz_support.h"
#include "tests/xmldoc/xml_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = XmlRoundTrip_Fault(Fuzz_Bytes(data, size));
    Fuzz_Check(fault.empty(), fault.c_str());
    return 0;
}
