#pragma once
// Boxes as the question tables write them. Each family of tables has its own notation, and the kit reads
// each as it is written, so a table's coordinates are copied as they stand:
//
//   "x a..b, y c..d", "a≤x≤b, c≤y≤d", "x a-b, y c-d",        Xy(a, b, c, d)            both bounds inside
//   "x in [a, b], y in [c, d]"
//   "x ∈ [a, b], y ∈ (c, d]" (round brackets: bound out)     Span("[a,b]", "(c,d]")    engine/question_rules.h
//   "(l,t)-(r,b)" of the file and folder tables               Rect(l, t, r, b)          l < x <= r, t < y <= b
//   "(x, y) ± r"                                               Around({ x, y }, r)       engine/question_kit.h
//
// A row's area is any of its boxes (a union), less its .except band; no box at all is anywhere on the
// step window, so { .except = box } is everywhere outside box.

#include "engine/question_rules.h"

// The box x a..b, y c..d, both bounds inside.
constexpr Box Xy(int x1, int x2, int y1, int y2) { return { x1, y1, x2, y2 }; }

// The box (l,t)-(r,b) of the file and folder tables: l < x <= r and t < y <= b.
constexpr Box Rect(int l, int t, int r, int b) { return { l + 1, t + 1, r, b }; }
