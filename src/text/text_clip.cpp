// Holds a run's glyphs against the clip and the printable area.
#include "text/text_clip.h"

#include "host/clip.h"
#include "host/job_rules.h"
#include "support/numbers.h"
#include "text/glyphs.h"

namespace pcl5e {
namespace {

// The paper's limits are given at this resolution.
constexpr i32 kLimitResolution = 600;

// With several pages on a sheet, the layout and the turn of the glyphs may each turn the sheet.
bool UsesLandscapeLimits(const DEVMODEW& devMode, const JobSettings& job, bool rotatedGlyphs) {
    if (!job.IsNup()) return devMode.IsLandscape() && job.wPagesPerSheet == 1 && !job.ForcesPortrait();
    return job.HasAlternateNupLayout() == rotatedGlyphs ? devMode.IsLandscape() : devMode.IsPortrait();
}

}  // namespace

bool ClipsText(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    return job && job->ClipsText();
}

RunClip ClassifyGlyphClip(const Area& glyph, const Rect& clip) {
    const auto [left, top, right, bottom] = glyph;
    if (right < clip.left || left > clip.right || bottom < clip.top || top > clip.bottom) return RunClip::Outside;
    if (left >= clip.left && right <= clip.right && top >= clip.top && bottom <= clip.bottom) return RunClip::Inside;
    return RunClip::Partly;
}

RunClip ClassifyGlyphRunClip(CApiHostDevice& device, const TextOutParams& run) {
    const std::span<const Point> positions = run.Positions();
    if (!run.pClip) {
        const bool offPage = std::ranges::any_of(positions, [](Point at) { return at.x < 0 || at.y < 0; });
        return offPage ? RunClip::Partly : RunClip::Inside;
    }

    // The host has no glyphs for a font that only the printer has.
    const FontInfo& font = run.Font();
    if (font.dwDeviceFont != 0 && !font.pwszFaceName) return RunClip::Inside;

    const RunGlyphs glyphs(device, font, RunGlyphs::Use::Measure);
    const Rect* bounds = run.pClip->GetBounds();
    if (!bounds) return RunClip::Inside;

    const std::span<const u16> codes = run.Codes();
    size_t inside = 0;
    size_t outside = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (glyphs.IsPassedOver(codes[i])) continue;
        const std::optional<ScaledGlyph> glyph = glyphs.Find(codes[i]);
        if (!glyph) return RunClip::Inside;
        const RunClip place = ClassifyGlyphClip(glyph->AreaAt(positions[i]), *bounds);
        if (place == RunClip::Inside) ++inside;
        if (place == RunClip::Outside) ++outside;
    }
    if (outside == codes.size()) return RunClip::Outside;
    return inside == codes.size() ? RunClip::Inside : RunClip::Partly;
}

std::optional<Rect> SimpleClipBounds(CApiHostClip* clip) {
    if (!clip || (clip->IsComplex() && clip->GetComplexData()) || !clip->HasBounds()) return std::nullopt;
    const Rect* bounds = clip->GetBounds();
    return bounds ? std::optional(*bounds) : std::nullopt;
}

bool AdjustRectToPrintable(CApiHostDevice& device, Rect& rect) {
    const DEVMODEW* devMode = DevModeOf(device);
    const JobSettings* job = CurrentJobOf(device);
    const PaperRecord* paper = CurrentPaperOf(device);
    if (!devMode || !job || !paper) return false;

    const auto inDots = [&](u16 limit) -> i32 {
        return static_cast<u16>(limit * PrintResolution(devMode->dmPrintQuality) / kLimitResolution);
    };
    const bool landscape = UsesLandscapeLimits(*devMode, *job, WantsRotatedGlyphs(device));
    const i32 limitX = inDots(landscape ? paper->wLimitXLandscape : paper->wLimitX);
    const i32 limitY = inDots(landscape ? paper->wLimitYLandscape : paper->wLimitY);
    rect = {std::clamp(rect.left, 0, limitX), std::clamp(rect.top, 0, limitY), std::clamp(rect.right, 0, limitX),
            std::clamp(rect.bottom, 0, limitY)};
    return true;
}

std::optional<Rect> GetTextClipRect(CApiHostDevice& device, const TextOutParams& run) {
    const std::optional<Rect> bounds = SimpleClipBounds(run.pClip);
    Rect rect = bounds.value_or(run.rcText);
    if (!AdjustRectToPrintable(device, rect) && !bounds) return std::nullopt;
    return Rect{rect.left, rect.top, ClampToI32(i64{rect.right} - 1), ClampToI32(i64{rect.bottom} - 1)};
}

}  // namespace pcl5e
