#pragma once
// Accessibility events of the library's own parts that have no widget (tree
// rows, the boxes bound to them). They are made only while someone listens:
// a screen reader, or a test recording them.

#include <QAccessible>

bool QAccess_Listening();
void QAccess_Notify(QAccessibleEvent* event);
