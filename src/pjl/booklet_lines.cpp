// The lines that fold a job's sheets in two, in three or in a Z. A job gets one kind of fold at most.
#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"

namespace pcl5e {
namespace {

constexpr u32 kDefaultBookletSheets = 5;

// 0 when the job has no two-part fold.
u32 TwoPartSheetCount(const JobSettings& job) {
    if (job.HasBookletOn() && job.IsFoldedBooklet()) {
        return job.BookletSheetCount() != 0 ? job.BookletSheetCount() : kDefaultBookletSheets;
    }
    return job.HasTwoPartFold() ? job.TwoPartFoldCount() : 0;
}

void SendFold(PjlWriter& pjl, std::string_view kind, u32 sheets) {
    pjl.Set("KBOOKLETFOLD ", kind);  // the blank before "=" belongs to this line
    pjl.Set("KBOOKLETCOUNT", sheets, PjlEnd::CrLf);
}

void SendPrintedSide(PjlWriter& pjl, bool outside) {
    pjl.Set("KBOOKLETTWOSIDES", outside ? "OUTSIDE" : "INSIDE");
}

void SendReadingDirection(PjlWriter& pjl, const JobSettings& job) {
    pjl.Set("KBOOKLETRIGHTANDLEFT", job.FoldsLeftUp() ? "LEFTUP" : "RIGHTUP");
}

}  // namespace

void CPDLInit::SendPJL_SETKBOOKLET(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(JobSettingsOf(device));
    PjlWriter pjl(device);
    if (const u32 sheets = TwoPartSheetCount(job)) {
        SendFold(pjl, "TWO", sheets);
        SetModelClass(device);
        if (m_bNewModelFeatures) SendPrintedSide(pjl, job.PrintsTwoPartFoldOutside());
    } else if (job.HasThreePartFold()) {
        SendFold(pjl, "THREE-SCROLL", job.ThreePartFoldCount());
        SendPrintedSide(pjl, job.FoldsOutside());
        SendReadingDirection(pjl, job);
    } else if (job.HasZFold()) {
        SendFold(pjl, "THREE-SCROLL-Z", job.ThreePartFoldCount());
        SendReadingDirection(pjl, job);
    } else if (job.IsMixedBinding()) {
        // The large sheets of a mixed binding are folded, one by one, to the size of the small ones.
        SendFold(pjl, "Z-FOLD", 1);
    }
}

}  // namespace pcl5e
