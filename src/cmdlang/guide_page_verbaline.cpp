// The manual-duplex guide page as VERBALINE drawing commands, in centimetres from the top left corner of the sheet.
#include "cmdlang/guide_page.h"
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pcl/verbaline.h"
#include "support/code_page.h"
#include "support/lookup.h"
#include "support/text.h"

namespace pcl5e {
namespace {

using enum Language;

// The languages that the printer's Western symbol set can spell.
constexpr Entry<Language, GuidePoints> kTranslations[] = {
    {German, {20, 45, 20, 20}},  {Spanish, {24, 27, 19, 22}}, {French, {28, 40, 20, 18}},
    {Italian, {28, 40, 20, 18}}, {Dutch, {26, 35, 20, 21}},   {Portuguese, {28, 37, 18, 18}},
};

// For all others the host has a second series of strings.
constexpr u32 kSecondSeriesOffset = 8920 - static_cast<u32>(GuideString::Title);

struct Arrow {
    VerbalineLiteral tip;
    VerbalineLiteral fill;
};

struct BindingForm {
    GuideString headline;
    GuideString note;
    VerbalineLiteral outline;  // from the tip around the arrow and back
    Arrow arrows[6];
};

constexpr BindingForm kShortEdge = {
    GuideString::ShortEdgeHeadline,
    GuideString::ShortEdgeNote,
    "PDRP 1,  1.5,  -0.5, 0,0,  1.5,    -1, 0,0, -1.5,  -0.5, 0,1, -1.5;",
    {
        {"PMZP 10.5, 9;", "GPAT 0.875; FILL;"},
        {"PMZP 7, 12;", "GPAT 0.625; FILL;"},
        {"PMZP 14, 12;", "GPAT 0.625; FILL;"},
        {"PMZP 4, 15;", "GPAT 0.375; FILL;"},
        {"PMZP 10.5, 15;", "GPAT 0.375; FILL;"},
        {"PMZP 16.5, 15;", "GPAT 0.375; FILL;"},
    },
};

constexpr BindingForm kLongEdge = {
    GuideString::LongEdgeHeadline,
    GuideString::LongEdgeNote,
    "PDRP 1.25,  -1.5, -0.75, 0,0,  -1.5, -1,    0,0,   1.5, -0.75, 0,1.25,   1.5;",
    {
        {"PMZP 10.5, 12.5;", "GPAT 0.875; FILL;"},
        {"PMZP 7, 15;", "GPAT 0.625; FILL;"},
        {"PMZP 14, 15;", "GPAT 0.625; FILL;"},
        {"PMZP 4, 18;", "GPAT 0.375;  FILL;"},
        {"PMZP 10.5, 18;", "GPAT 0.375; FILL;"},
        {"PMZP 16.5, 18;", "GPAT 0.375; FILL;"},
    },
};

constexpr VerbalineLiteral kInstructionPositions[kGuideInstructions.size()] = {"MZP 1.8, 21; ", "MZP 1.8, 22; ",
                                                                               "MZP 1.8, 23; ", "MZP 1.8, 24; "};

class GuideScript {
public:
    GuideScript(CApiHostDevice& device, u32 codePage)
        : m_device(device),
          m_codePage(codePage),
          m_form(IsBoundOnShortEdge(CurrentJobOf(device)) ? kShortEdge : kLongEdge),
          m_texts(device) {
        if (const auto points = Lookup(kTranslations, JobLanguage(device))) {
            m_points = *points;
            m_stringOffset = 0;
        }
    }

    void Send() {
        m_script.Add("!R! RES; UNIT C;CSET  9U;");
        AddTitle();
        AddHeadlineBox();
        AddArrows();
        AddInstructionBox();
        m_script.Add("PAGE; EXIT; ");
        m_script.WriteTo(m_device);
    }

private:
    void AddTitle() {
        m_script.Add("MZP 3.5, 3;");
        AddFont(m_points.title);
        AddText(GuideString::Title, " ");
        m_script.Add("MZP 1, 3.25;BOX 18.5, 0.3; BLK 18.5, 0.5; PAT 9;");
    }

    void AddHeadlineBox() {
        m_script.Add("MZP 1, 4.5;BOX 18.5, 4;");
        m_script.Add("MZP 1.1, 8.5; SPD 0.15; DRP 18.5, 0, 0, -3.9;");  // its shadow
        m_script.Add("MZP 3, 6.5; ");
        AddFont(m_points.headline);
        AddText(m_form.headline);
        m_script.Add("MZP 6, 7.5;");
        AddFont(m_points.note);
        AddText(m_form.note);
    }

    void AddArrows() {
        for (const Arrow& arrow : m_form.arrows) {
            m_script.Add("NEWP;");
            m_script.Add(arrow.tip);
            m_script.Add(m_form.outline);
            m_script.Add(arrow.fill);
        }
    }

    void AddInstructionBox() {
        m_script.Add("SLS 0.8;");
        AddFont(m_points.instructions);
        m_script.Add("MZP \t1, 20; SPD 0.02; BOX 18.5, 5;");
        m_script.Add("MZP 1.1, 25; SPD 0.15;DRP 18.45, 0, 0, -4.9;");  // its shadow
        for (size_t line = 0; line < kGuideInstructions.size(); ++line) {
            m_script.Add(kInstructionPositions[line]);
            AddText(kGuideInstructions[line]);
        }
    }

    void AddFont(i32 points) { m_script.Command("SFNT 'Arial', ", {points}); }

    void AddText(GuideString id, std::string_view ending = {}) {
        const std::u16string wide = m_texts.Load(static_cast<u32>(id) + m_stringOffset);
        std::string text = NarrowToFit(wide, m_codePage, kMaxPath);
        m_script.Command("TEXT ", {VerbalineValue::DrawnText(text.append(ending))});
    }

    CApiHostDevice& m_device;
    const u32 m_codePage;
    const BindingForm& m_form;
    GuideTexts m_texts;
    GuidePoints m_points;
    u32 m_stringOffset = kSecondSeriesOffset;
    VerbalineScript m_script;
};

}  // namespace

u32 CPDLInit::SendVerbalineDuplexGuidePage(CApiHostDevice& device) const {
    GuideScript(device, m_nCodePage).Send();
    return 1;
}

}  // namespace pcl5e
