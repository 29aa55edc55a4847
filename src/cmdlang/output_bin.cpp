// Where the sheets go: the stacking commands of each output option, by the host's number for it.
#include "cmdlang/verbaline_gate.h"
#include "host/job_rules.h"

namespace pcl5e {
namespace {

// The stacks as STAK numbers them.
enum class Stack : i32 {
    Upper = 1,
    Lower = 2,
    Option = 3,
    MailboxFaceDown = 51,
    MailboxFaceUp = 52,
    SubTrayFaceDown = 61,
    SubTrayFaceUp = 62,
};

// Which bin of a mailbox unit follows the stack: the job's, or the one that the output type itself stands for.
enum class Bin { None, OfJob, OfType };

// What a stack can do to the sheets. Each step includes those before it.
enum class Finishing { None, Offset, Punch, Staple };

struct Route {
    u16 firstType;
    u16 lastType;
    Stack stack;
    Finishing finishing = Finishing::None;
    Bin bin = Bin::None;
};

// The output types that always lead to one stack. Those that depend on the job are in `OutputBin::SendStack`.
constexpr Route kRoutes[] = {
    {2, 3, Stack::Lower},
    {7, 7, Stack::Option},
    {16, 16, Stack::Option, Finishing::Staple},
    {17, 17, Stack::Lower, Finishing::Punch},
    {21, 21, Stack::SubTrayFaceDown},
    {24, 24, Stack::Lower, Finishing::Offset},
    {25, 25, Stack::Option, Finishing::Staple},
    {26, 26, Stack::MailboxFaceUp, Finishing::None, Bin::OfJob},
    {27, 27, Stack::MailboxFaceDown, Finishing::None, Bin::OfJob},
    {28, 28, Stack::Lower, Finishing::Staple},
    {29, 29, Stack::Option, Finishing::Staple},
    {30, 30, Stack::SubTrayFaceUp, Finishing::Staple},
    {31, 31, Stack::SubTrayFaceDown, Finishing::Staple},
    {32, 32, Stack::Lower, Finishing::Staple},
    {33, 33, Stack::Option, Finishing::Staple},
    {35, 39, Stack::MailboxFaceUp, Finishing::Punch, Bin::OfType},
    {40, 44, Stack::MailboxFaceDown, Finishing::Staple, Bin::OfType},
    {45, 45, Stack::Lower},
    {63, 63, Stack::Option, Finishing::Staple},
};

Route RouteOf(u16 type) {
    for (const Route& route : kRoutes) {
        if (type >= route.firstType && type <= route.lastType) return route;
    }
    return {type, type, Stack::Upper};
}

// These finishers count the corners as the paper lies in them, so long paper is one number behind.
i32 FinisherStapleNumber(StaplePosition position, bool landscape, bool shortPaper) {
    const auto number = static_cast<i32>(position);
    if (position == StaplePosition::TwoStaples) return number;
    if (position == StaplePosition::UpperLeft && landscape) return shortPaper ? 1 : 2;
    return shortPaper ? number : number - 1;
}

class OutputBin {
public:
    // The series comes from the current model data, which may be missing; the kind from the model list.
    OutputBin(CApiHostDevice& device, const JobSettings& job, const MdBase* current, const OutputOptionRecord& option)
        : m_device(device), m_out(VerbalineOf(device)), m_job(job), m_pCurrent(current), m_option(option) {}

    // For a model whose stack and finishing the PJL header has chosen: only the bin is left to name.
    void SendBinOnly() {
        switch (m_option.Type()) {
            case OutputType::MailboxStapler:
                if (m_job.HasMailbox()) SendJobsBin();
                break;
            case OutputType::Sorter: SendBinOrSorting(); break;
            case OutputType::MailboxSorter:
                if (UsesStackerBins()) SendBinOrSorting();
                break;
            case OutputType::Finisher:
            case OutputType::LowerFinisher:
            case OutputType::FinisherAlt:
                if (UsesFinisherBins()) m_out.Command("MSTK");
                break;
            default: SendBin(RouteOf(m_option.wOutputType));
        }
    }

    void SendStack() {
        switch (m_option.Type()) {
            case OutputType::OffsetStacker:
                if (m_job.IsStapling()) return m_out.Command("STPL", {1});
                return Send(Stack::Option, Finishing::Offset);
            case OutputType::MailboxStapler:
                if (m_job.HasStapleOn()) return SendMailboxStaple();
                if (m_job.HasMailbox()) return SendJobsBin();
                [[fallthrough]];
            case OutputType::TwinStacker:
                return Send(m_job.UsesLowerStack() ? Stack::Lower : Stack::Option, Finishing::Offset);
            case OutputType::Sorter: return SendBinOrSorting();
            case OutputType::MailboxSorter: return UsesStackerBins() ? SendBinOrSorting() : Send(Stack::Option);
            case OutputType::Finisher:
            case OutputType::FinisherAlt: return SendFinisher(Stack::Option);
            case OutputType::LowerFinisher: return SendFinisher(Stack::Lower);
            case OutputType::FoldTray: return m_out.Command("FOLD", {1});
            default: break;
        }
        const Route route = RouteOf(m_option.wOutputType);
        Send(route.stack);
        SendBin(route);
        SendFinishing(route.finishing);
    }

private:
    bool UsesStackerBins() const { return m_job.HasMailbox() || m_option.bCollateStacker != 0; }

    bool UsesFinisherBins() const {
        return !m_job.HasStapleOutput() && !m_job.HasFinishingOutput() && !m_option.SelectsOptionStack() &&
               !m_option.SelectsLowerStack() && m_pCurrent && m_pCurrent->HasFinisherBins();
    }

    void Send(Stack stack, Finishing finishing = Finishing::None) {
        m_out.Command("STAK", {static_cast<i32>(stack)});
        SendFinishing(finishing);
    }

    // Stapled sets need no offset to tell them apart.
    void SendFinishing(Finishing finishing) {
        const bool staples = finishing >= Finishing::Staple && m_job.IsStapling();
        if (finishing >= Finishing::Offset && m_job.HasJobOffset() && !staples) m_out.Command("JOG");
        if (finishing >= Finishing::Punch) CPDLInit::SendVerbalinePNCH(m_device);
        if (staples) CPDLInit::SendVerbalineSTPL(m_device);
    }

    void SendBin(const Route& route) {
        if (route.bin == Bin::OfJob) SendJobsBin();
        if (route.bin == Bin::OfType) m_out.Command("MSTK", {m_option.wOutputType - route.firstType + 1});
    }

    void SendJobsBin() { m_out.Command("MSTK", {m_job.MailboxNumber()}); }

    void SendBinOrSorting() {
        if (m_job.HasMailbox()) return SendJobsBin();
        if (IsCollationAsked(m_device)) return m_out.Command("SSTK");
        m_out.Command("CSTK");
    }

    void SendMailboxStaple() {
        const bool otherCorner = m_job.Staple() == StaplePosition::UpperLeft && IsLandscapePage(m_device);
        m_out.Command("STPL", {otherCorner ? 1 : static_cast<i32>(m_job.Staple())});
    }

    void SendFinisher(Stack stack) {
        if (m_job.HasFinishingOutput()) {
            if (!m_job.IsStapling()) return Send(stack, Finishing::Offset);
            const bool shortPaper = IsShortPaper(JobPaperCode(m_device));
            return m_out.Command("STPL", {FinisherStapleNumber(m_job.Staple(), IsLandscapePage(m_device), shortPaper)});
        }
        if (m_job.HasStapleOutput()) return Send(stack);
        if (m_option.SelectsOptionStack()) return Send(Stack::Option);
        if (m_option.SelectsLowerStack()) return Send(Stack::Lower);
        // Either word depends on the series.
        if (!m_pCurrent) return;
        if (UsesFinisherBins()) return m_out.Command("MSTK");
        Send(stack);
    }

    CApiHostDevice& m_device;
    VerbalineWriter m_out;
    const JobSettings& m_job;
    const MdBase* m_pCurrent;
    const OutputOptionRecord& m_option;
};

}  // namespace

void CPDLInit::SendVerbalineOutputBin(CApiHostDevice& device) {
    const MdBase* current = CurrentModelOf(device);
    const OutputOptionRecord* option = OutputOptionOf(device);
    if (!option || !option->IsChosen()) return;
    const JobSettings* job = CurrentJobOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!job || !model) return;

    OutputBin bin(device, *job, current, *option);
    if (model->TakesFinishingInPjl()) {
        bin.SendBinOnly();
    } else {
        bin.SendStack();
    }
}

void CPDLInit::SendVerbalineJOG(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = ModelRecordOf(device);
    // The other models get it with their stack.
    if (job && job->HasJobOffset() && model && model->TakesFinishingInPjl()) VerbalineOf(device).Command("JOG");
}

}  // namespace pcl5e
