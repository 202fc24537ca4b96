// CEXYCutterDisplayDriver: XY-cutter commands sent as display-driver escapes through a device context
// whose driver understands them, a path to the cutter beside the print-engine device. The class has no
// data; copying or assigning it does nothing.
#pragma once

#include "platform/core/DisplayContext.h"
#include "platform/core/Geometry.h"
#include "platform/core/SupportExport.h"

class QMT_SUPPORT_EXPORT CEXYCutterDisplayDriver {
public:
    // Each returns -1 without an escape for the context -1, otherwise the escape call's result.
    static int StartCutPage(platform::DisplayContextHandle dc);
    static int EndCutPage(platform::DisplayContextHandle dc);
    // Sends the point as x then y, signed 32-bit little-endian.
    static int XYCutMoveTo(platform::DisplayContextHandle dc, const CPoint& point);
    static int XYCutMoveToEnd(platform::DisplayContextHandle dc);
};
