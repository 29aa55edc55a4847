// PENDING: placeholders.
#include "module/pdl_pcl5e.h"

namespace pcl5e {

u32 CPdlPcl5e::EmitPatBlt(u32, PatBltParams*) {
    return 0;
}
u32 CPdlPcl5e::EmitLineTo(u32, LineToParams*) {
    return 0;
}
u32 CPdlPcl5e::EmitFillRect(u32, FillRectParams*) {
    return 0;
}
u32 CPdlPcl5e::EmitFillPath(u32, FillPathParams*) {
    return 0;
}
u32 CPdlPcl5e::EmitStrokePath(u32, StrokePathParams*) {
    return 0;
}
u32 CPdlPcl5e::EmitStrokeAndFillPath(u32, StrokeFillPathParams*) {
    return 0;
}
u32 CPdlPcl5e::EmitScanLines(u32, ScanLinesParams*) {
    return 0;
}

}  // namespace pcl5e
