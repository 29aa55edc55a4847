// The host's three path operations: as HP-GL/2 when one window can clip the path, else rendered by the host.
#include "drawing/gl_units.h"
#include "host/engine.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

enum class PathOutput { Nothing, Vectors, Rendered };

// The host fills in the block's bounds as it answers.
template <class Params>
PathOutput ChoosePathOutput(CApiHostEngine& engine, Params& params) {
    const i32 complexity = engine.GetClipComplexity(params.pClip, &params.rcBounds);
    if (complexity < 0 || !params.pPath) return PathOutput::Nothing;
    if (complexity >= kComplexClip || engine.MustRenderPath(params.pClip, params.pPath)) return PathOutput::Rendered;
    return PathOutput::Vectors;
}

void SetInputWindow(CPcl5ePrinter& printer, const CApiHostClip* clip, const Rect& bounds) {
    if (clip) {
        printer.GLInputWindow(InputWindow(bounds.left, bounds.top, bounds.right, bounds.bottom));
    } else {
        printer.GLResetInputWindow();
    }
}

bool LeavesNoMark(CApiHostPen* pen) {
    return !pen || pen->GetStyle().Dash() == DashStyle::Null || (pen->GetColor() == kWhite && pen->GetWidth() == 0);
}

}  // namespace

u32 CPdlPcl5e::EmitFillPath(u32, FillPathParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitFillPath()");
    if (!params || !m_pHost || !m_pEngine) return 0;
    const bool deviceHatch = IsSimpleRopPair(params->pBrush, params->dwForeMix, params->dwBackMix);
    const PathOutput output = ChoosePathOutput(*m_pEngine, *params);

    if (output == PathOutput::Vectors) {
        m_pPrinter->SetPixelPlacement(PixelPlacement::GridCentred);
        SelectBrush(params->pBrush, deviceHatch);
        SetMixGL2(params->dwForeMix);
        SetInputWindow(*m_pPrinter, params->pClip, params->rcBounds);
        PaintPathGL2(*params->pPath, params->pBrush != nullptr, params->dwForeMix, params->options);
    } else if (output == PathOutput::Rendered) {
        const ScopedDraw draw(*m_pEngine, params->pClip, params->pTarget);
        m_pPrinter->SetPixelPlacement(PixelPlacement::GridIntersection);
        FillPathByRender(*params);
    }
    return 0;
}

u32 CPdlPcl5e::EmitStrokePath(u32, StrokePathParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitStrokePath()");
    if (!params || !m_pHost || !m_pEngine || LeavesNoMark(params->pPen)) return 0;
    const PathOutput output = ChoosePathOutput(*m_pEngine, *params);

    if (output == PathOutput::Vectors) {
        CApiHostPen& pen = *params->pPen;
        m_pPrinter->SetPixelPlacement(PixelPlacement::GridCentred);
        SelectPenBrush(&pen);
        SetMixGL2(params->dwMix);
        SetScreenedVectorsGL2();
        SetLineAttributes(pen.GetStyle(), params->fMiterLimit);
        SetPenWidth(pen.GetWidth());
        SetInputWindow(*m_pPrinter, params->pClip, params->rcBounds);
        SetLineType(pen);
        if (const PathRecord* first = params->pPath->FirstRecord()) SendPathGL2(*first);
    } else if (output == PathOutput::Rendered) {
        const ScopedDraw draw(*m_pEngine, params->pClip, params->pTarget);
        m_pPrinter->SetPixelPlacement(PixelPlacement::GridIntersection);
        StrokePathByRender(*params);
    }
    return 0;
}

u32 CPdlPcl5e::EmitStrokeAndFillPath(u32, StrokeFillPathParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitStrokeAndFillPath()");
    if (!params || !m_pHost || !m_pEngine) return 0;
    const bool deviceHatch = IsSimpleRopPair(params->pBrush, params->dwForeMix, params->dwBackMix);
    const PathOutput output = ChoosePathOutput(*m_pEngine, *params);

    if (output == PathOutput::Vectors) {
        m_pPrinter->SetPixelPlacement(PixelPlacement::GridCentred);
        SetInputWindow(*m_pPrinter, params->pClip, params->rcBounds);
        SelectBrush(params->pBrush, deviceHatch);
        SetMixGL2(params->dwForeMix);
        PaintPathGL2(*params->pPath, params->pBrush != nullptr, params->dwForeMix, params->options);
        if (CApiHostPen* pen = params->pPen) {
            SelectPenBrush(pen);
            SetPenWidth(pen->GetWidth());
            SetLineAttributes(pen->GetStyle(), params->fMiterLimit);
            SetLineType(*pen);
            SetScreenedVectorsGL2();
            if (const PathRecord* first = params->pPath->FirstRecord()) SendPathGL2(*first);
        }
    } else if (output == PathOutput::Rendered) {
        const ScopedDraw draw(*m_pEngine, params->pClip, params->pTarget);
        m_pPrinter->SetPixelPlacement(PixelPlacement::GridIntersection);
        StrokeAndFillPathByRender(*params);
    }
    return 0;
}

void CPdlPcl5e::PaintPathGL2(CApiHostPath& path, bool hasBrush, u32 mix, FillOptions options) {
    const PathRecord* first = path.FirstRecord();
    const Rop3 rop = Rop3OfMix(mix);

    // The printer paints a wedge as it gets it, with the fill of the figure before, and FP paints over that. Where the
    // first coat shows through the second it has to be the right one, and where the second undoes it, the only one.
    const bool paintsAtOnce = hasBrush && first && first->IsWedge() && !IsSamePathAsLast(*first);
    const bool isTransparent = m_nFillKind == FillKind::CrossHatch && !options.IsHatchOpaque();
    if (paintsAtOnce && (isTransparent || (UsesPattern(rop) && UsesDestination(rop)))) SetFillTypeGL2(options);
    const bool buffered = first && SendFillPathGL2(*first, hasBrush);
    SetFillTypeGL2(options);
    if (!buffered || (paintsAtOnce && InvertsDestination(rop))) return;
    m_pPrinter->GLFillPolygon(options.IsNonZeroWinding() ? FillMethod::NonZeroWinding : FillMethod::EvenOdd);
}

}  // namespace pcl5e
