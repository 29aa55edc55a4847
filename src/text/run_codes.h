// What a run's codes tell its outputs: where the run ends, and whether one soft font can print it.
#pragma once

#include "host/text_params.h"

namespace pcl5e {

// The host ends a text with code 0, so a run that begins with it is empty. A count of 0 gives no code to look at.
inline bool StartsWithEnd(const TextOutParams& run) {
    return !run.Codes().empty() && run.Codes().front() == 0;
}

// A soft font has codes for fewer glyphs than a run may hold: such a run is printed a piece at a time, each piece
// shorter than a font has codes, so that every glyph of a piece gets one.
inline constexpr size_t kCodesPerPiece = 28000;

// Whether the run has more distinct codes than one soft font can give codes to.
bool NeedsMoreCodesThanAFontHolds(const TextOutParams& run);

// The codes from `first` on, at most a piece of them. Only the first piece paints the background.
TextOutParams PieceOf(const TextOutParams& run, size_t first);

// The run whole when one soft font can print it, else piece by piece. The pieces after the first are told that they
// continue the run: to the host a code 0 ends a text only at the run's start, and only the run's first character is
// moved onto the page.
template <class Print>
void PrintInPiecesThatFitAFont(const TextOutParams& run, Print print) {
    if (!NeedsMoreCodesThanAFontHolds(run)) return print(run, false);
    for (size_t first = 0; first < run.Codes().size(); first += kCodesPerPiece) print(PieceOf(run, first), first > 0);
}

}  // namespace pcl5e
