// What both forms of the manual-duplex guide page share. The sheet tells the user how to put the printed stack back.
#pragma once

#include <array>
#include <string>

#include "host/records.h"
#include "support/text.h"

namespace pcl5e {

// The host's string resources of the sheet. The module has no wording of its own.
enum class GuideString : u32 {
    Title = 2200,
    LongEdgeHeadline = 2201,
    ShortEdgeNote = 2207,
    LongEdgeNote = 2208,
    ShortEdgeHeadline = 2209,
};
constexpr std::array<GuideString, 4> kGuideInstructions = {GuideString{2202}, GuideString{2203}, GuideString{2204},
                                                           GuideString{2205}};

// The sizes of the sheet's texts, from top to bottom. Languages with long words take smaller ones.
struct GuidePoints {
    i32 title = 30;
    i32 headline = 45;
    i32 note = 20;
    i32 instructions = 24;
};

// The sheet's texts, loaded one after another into one buffer that is cleared before the first. The host ends each
// text with a zero, so a shorter one after a longer is read whole and alone; for a text that it lacks, the host
// decides what the buffer then holds.
class GuideTexts {
public:
    explicit GuideTexts(CApiHostDevice& device) : m_pSettings(device.GetSettings()) {}

    std::u16string Load(u32 id) {
        if (!m_pSettings) return {};
        m_pSettings->LoadHostString(id, m_buffer.data(), static_cast<u32>(m_buffer.size()));
        // A text that fills the buffer without its zero ends at its edge, not past it.
        m_buffer.back() = 0;
        return m_buffer.data();
    }

private:
    CApiHostSettings* m_pSettings;
    std::array<char16_t, kMaxPath> m_buffer{};
};

// Every binding but the short edge gets the sheet of the long edge.
inline bool IsBoundOnShortEdge(const JobSettings* job) {
    return job && job->BindingEdge() == Binding::ShortEdge;
}

}  // namespace pcl5e
