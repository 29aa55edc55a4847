// The pattern cache: equal patterns share one download, and the least recently used gives up its printer id.
#include <algorithm>

#include "pcl/base_printer.h"
#include "pcl/least_recently_used.h"

namespace pcl5e {
namespace {

// A pattern is gathered in m_NewPattern from BeginPattern through its chunks to EndPattern, which
// reuses an equal entry, adds one, or at the limit takes over the oldest. Only an added or
// replaced entry is downloaded, and its size joins the memory total that MakeRoom weighs for
// fonts.
constexpr size_t kMaxPatterns = 300;

}  // namespace

void CBasePrinter::BeginPattern(const PatternHeader& header) {
    m_NewPattern.m_Header = header;
    m_NewPattern.m_Rows.clear();
}

void CBasePrinter::AddPatternChunk(std::span<const u8> rows) {
    m_NewPattern.m_Rows.insert(m_NewPattern.m_Rows.end(), rows.begin(), rows.end());
}

void CBasePrinter::EndPattern() {
    m_NewPattern.m_dwHash = GetPatternHash(m_NewPattern);
    m_NewPattern.m_nStamp = m_nPatternClock++;

    const auto equal = std::ranges::find_if(m_Patterns, [this](const auto& entry) {
        // The hash only narrows the search. IsSamePattern decides, so a collision does not merge
        // two patterns.
        return entry->m_dwHash == m_NewPattern.m_dwHash && IsSamePattern(*entry, m_NewPattern);
    });
    if (equal != m_Patterns.end()) {
        m_pLastPattern = equal->get();
        // The entry keeps its printer id but answers to the new logical id from now on, no longer
        // to its old one.
        m_pLastPattern->m_Header.logicalId = m_NewPattern.m_Header.logicalId;
        m_pLastPattern->m_nStamp = m_NewPattern.m_nStamp;
        return;
    }

    if (m_Patterns.size() < kMaxPatterns) {
        // Ids run from 1 for the first pattern to 300 for the last, after which they are only
        // passed on.
        m_NewPattern.m_wPrinterId = static_cast<u16>(m_Patterns.size() + 1);
        m_pLastPattern = &m_Patterns.InsertAt(m_NewPattern);
    } else {
        m_pLastPattern = &PickPatternToEvict();
        // The old size and printer id are read before the swap moves them into m_NewPattern.
        // BeginPattern later clears the rows left there.
        m_nMemoryUsed -= m_pLastPattern->Size();
        m_NewPattern.m_wPrinterId = m_pLastPattern->m_wPrinterId;
        std::swap(*m_pLastPattern, m_NewPattern);
    }
    m_nMemoryUsed += m_pLastPattern->Size();
    DownloadPattern(*m_pLastPattern);
}

CDownloadPattern& CBasePrinter::PickPatternToEvict() {
    return *LeastRecentlyUsed(m_Patterns, [](const CDownloadPattern&) { return true; });
}

// A logical id can pass to a new pattern while an old one still carries it, so the latest pattern is asked first.
u16 CBasePrinter::GetPatternPrinterId(u16 logicalId) {
    if (!m_pLastPattern || m_pLastPattern->m_Header.logicalId != logicalId) {
        const auto hit = std::ranges::find_if(
            m_Patterns, [logicalId](const auto& entry) { return entry->m_Header.logicalId == logicalId; });
        if (hit == m_Patterns.end()) return kUnknownPatternId;
        m_pLastPattern = hit->get();
    }
    // A lookup does not renew the stamp, so it does not protect a pattern from eviction.
    return m_pLastPattern->m_wPrinterId;
}

void CBasePrinter::ClearPatternCache() {
    // Subtracted one by one, since the total also holds the fonts' bytes.
    for (const auto& entry : m_Patterns) m_nMemoryUsed -= entry->Size();
    m_Patterns.RemoveAll();
    m_pLastPattern = nullptr;
}

}  // namespace pcl5e
