#pragma once
// The floor of showing selection handles: the same rectangles drawn by a bare
// see-through layer over the window, the areas around their elements
// repainted once.

#include "uilib/quillo.h"

#include <memory>
#include <vector>

class HandleFloor {
  public:
    // Rectangles and areas in `window`'s coordinates; `filled` are drawn
    // filled, `framed` as frames, as the primary's and the others' handles are.
    HandleFloor(HWINDOW window, std::vector<RECT> filled, std::vector<RECT> framed,
                std::vector<RECT> areas);
    HandleFloor(HandleFloor&&) noexcept;
    ~HandleFloor();
    // Shows or hides the rectangles: the areas are marked for one repaint.
    void Show(bool shown);

  private:
    class Layer;
    std::unique_ptr<Layer> layer_;
};
