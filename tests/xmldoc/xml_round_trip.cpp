/*
 * Loads the bytes, saves them in memory, loads that result into a second document and saves again,
 * returning at the first step that fails or differs.
 */
#include "tests/xmldoc/xml_round_trip.h"

#include "xmldoc/xml_document.h"

std::string XmlRoundTrip_Fault(std::string_view bytes) {
    XmlDocument doc;
    // A refusal is an allowed outcome, hence no fault; kOptional also lets input without an
    // element reach the later checks.
    if (!doc.LoadBytes(bytes, L"input", nullptr, XmlRoot::kOptional)) {
        return "";
    }
    std::string saved;
    std::wstring reason;
    if (!doc.ToBytes(&saved, &reason)) {
        return "a loaded document cannot be saved";
    }
    XmlDocument reread;
    if (!reread.LoadBytes(saved, L"saved", nullptr, XmlRoot::kOptional)) {
        return "a saved document does not load";
    }
    if (reread.Header() != doc.Header() || reread.HasBom() != doc.HasBom()) {
        return "the header or byte-order mark changed on reload";
    }
    if (reread.Print() != doc.Print()) {
        return "the document changed on reload";
    }
    // Compared with the first save, not the input, whose spacing the printer may change.
    std::string again;
    if (!reread.ToBytes(&again, &reason) || again != saved) {
        return "a second save differs";
    }
    return "";
}
