// The point and rectangle value types of the exported interfaces. A rectangle's right and bottom
// edges are exclusive, as on the device (unlike QRect's inclusive right()).
#pragma once

namespace platform {

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

} // namespace platform

using platform::CPoint;
using platform::CRect;
