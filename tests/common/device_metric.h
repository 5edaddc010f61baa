#pragma once

#include <QPaintDevice>
#include <QSizeF>

#include <climits>

// What a device of a size in dots and a resolution tells a painter: for the devices that record
// what is painted on them instead of drawing it. `ratioScale` is QPaintDevice's own scale of
// the device pixel ratio, which only a device may ask for.
inline int deviceMetric(QPaintDevice::PaintDeviceMetric metric, QSizeF size, int dpi,
                        qreal ratioScale) {
    switch (metric) {
    case QPaintDevice::PdmWidth:
        return int(size.width());
    case QPaintDevice::PdmHeight:
        return int(size.height());
    case QPaintDevice::PdmWidthMM:
        return int(size.width() * 25.4 / dpi);
    case QPaintDevice::PdmHeightMM:
        return int(size.height() * 25.4 / dpi);
    case QPaintDevice::PdmNumColors:
        return INT_MAX;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return dpi;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(ratioScale);
    }
    return 0;
}
