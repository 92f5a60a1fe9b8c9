#pragma once
// A drawing context: the painter of the paint in progress.

class QPainter;

struct QDrawRec {
    QPainter* painter = nullptr;
};
