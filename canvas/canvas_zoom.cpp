/*
 * Steps the zoom through a fixed ascending table and converts screen lengths to stored units at
 * the current percentage.
 */
#include "canvas/canvas_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 8> kSteps{25, 50, 75, 100, 150, 200, 300, 400};

}  // namespace

// A percentage between two steps works too: from 110, in gives 150 and out gives 100.
int CanvasZoom::Next(bool in) const {
    if (in) {
        const auto above = std::upper_bound(kSteps.begin(), kSteps.end(), m_percent);
        return above == kSteps.end() ? kSteps.back() : *above;
    }
    const auto below = std::lower_bound(kSteps.begin(), kSteps.end(), m_percent);
    return below == kSteps.begin() ? kSteps.front() : *(below - 1);
}

bool CanvasZoom::Set(int percent) {
    if (percent < kSteps.front() || percent > kSteps.back() || percent == m_percent) {
        return false;
    }
    m_percent = percent;
    return true;
}

int CanvasZoom::StoredLength(int pixels) const {
    // 5 pixels at 200 % are 2.5 stored units, rounded to 3.
    return std::max(1, static_cast<int>(std::lround(pixels * 100.0 / m_percent)));
}
