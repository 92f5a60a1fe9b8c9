#pragma once
// The canvas's zoom: the steps Ctrl+wheel and Ctrl+= / Ctrl+- go through,
// and lengths that stay the same on the screen, in stored units. The
// library shows the elements at the zoom and gives their places unscaled.

class CanvasZoom {
  public:
    static constexpr int kNormal = 100;

    int Percent() const { return m_percent; }
    // The next step in or out; the same at either end.
    int Next(bool in) const;
    // A step given by the user lies between the ends; others are ignored.
    bool Set(int percent);
    // `pixels` on the screen in stored units, at least 1.
    int StoredLength(int pixels) const;

  private:
    int m_percent = kNormal;
};
