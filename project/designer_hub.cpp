/*
 * Holds the installed hub's pointer and an inert hub as fallback.
 */
#include "project/designer_hub.h"

namespace {

InertHub g_inertHub;
DesignerHub* g_hub = nullptr;

}  // namespace

DesignerHub& Hub() {
    return g_hub ? *g_hub : g_inertHub;
}

void SetHub(DesignerHub* hub) {
    g_hub = hub;
}
