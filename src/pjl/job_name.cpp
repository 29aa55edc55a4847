// The name under which a printer lists the job, composed once from the document's name or the user's own.
#include <algorithm>

#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/job_number.h"
#include "pjl/pjl_line.h"
#include "platform/code_pages.h"
#include "support/name_text.h"
#include "support/numbers.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr size_t kMaxJobName = 259;
constexpr size_t kMaxDocumentName = 255;
constexpr size_t kMaxDoubledName = 256;
constexpr size_t kMaxChosenName = 80;
constexpr size_t kMaxStamp = 31;
constexpr size_t kDefaultNameSize = 15;  // before the stamp

// What the records say about the name. One that is missing asks for nothing.
struct NameOptions {
    bool isCustom = false;
    std::string_view customName;
    size_t customNameLimit = kMaxJobName;
    std::string_view overrideName;
    bool removesAppName = false;
    bool isNumbered = false;
    bool isForCustomBox = false;
    bool isStamped = true;
    size_t modelNameSize = 0;
};

NameOptions OptionsOf(CApiHostDevice& device) {
    NameOptions options;
    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (job) {
        options.isCustom = job->HasCustomJobName();
        options.customName = job->CustomJobName();
        if (job->szCustomJobName[0] != 0) options.customNameLimit = kMaxChosenName;
        options.overrideName = TextOf(job->szJobNameOverride);
        options.removesAppName = job->RemovesApplicationName();
        options.isStamped = job->bNoDateStamp == 0;
    }
    if (model) {
        options.removesAppName |= model->DropsApplicationName();
        options.isNumbered = model->VariantCode() == ModelVariant::NumbersJobs;
        options.isForCustomBox = model->HasCustomBoxes() && job && job->GoesToUserBox();
        options.modelNameSize = model->wJobNameSize;
    }
    return options;
}

size_t NameSize(const NameOptions& options) {
    return options.modelNameSize != 0 ? options.modelNameSize : kDefaultNameSize;
}

std::string ValidOrEmpty(std::string_view text) {
    return std::string(ValidatePJLString(text) ? text : std::string_view());
}

std::u16string DocumentName(CApiHostDevice& device) {
    return CutName(TextAt(device.GetDocumentName()), kMaxDocumentName);
}

// A long name gives up its last characters to make room for the stamp.
std::u16string ShortenDocumentName(std::u16string_view name) {
    constexpr size_t kLongName = 50;
    constexpr size_t kNameWithStamp = 64;
    constexpr size_t kRoomForStamp = 15;
    return CutName(name, name.size() < kLongName ? name.size() : std::min(name.size(), kNameWithStamp) - kRoomForStamp);
}

// The second byte of a double-byte character may be that of a backslash, but is none: doubled, it would add a
// backslash to the name, whether the name goes out in its code page or in UTF-8.
std::string DoubleBackslashes(std::string_view text, size_t limit) {
    const NameCharacters characters(text);
    std::string doubled;
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        end = characters.EndOf(start);
        if (text[start] == '\\') doubled += '\\';
        doubled += text.substr(start, end - start);
    }
    return CutName(doubled, limit);
}

template <class Char>
void DisableAppName(std::basic_string<Char>& name) {
    for (const std::string_view ascii : {"Microsoft Word - ", "Microsoft PowerPoint - "}) {
        const std::basic_string<Char> prefix(ascii.begin(), ascii.end());
        if (const size_t place = name.find(prefix); place != name.npos) {
            name.erase(0, place + prefix.size());
            return;
        }
    }
}

// A custom box keeps the job as a file of this name.
std::string ModifyJobNameInCustomBox(std::string_view name) {
    constexpr std::string_view kNotInFileNames = "\"*/:<>?\\|";
    if (name.empty()) return "Unknown";
    std::string fileName(name);
    const NameCharacters characters(name);
    for (size_t i = 0; i < name.size(); i = characters.EndOf(i)) {
        if (kNotInFileNames.find(name[i]) != std::string_view::npos) fileName[i] = '_';
    }
    return fileName;
}

std::string DateStamp(const platform::DateTime& now, Language language, bool withUnderscores) {
    const bool dayFirst = IsOneOf(language, {Language::German, Language::Spanish, Language::French, Language::Italian,
                                             Language::Dutch, Language::Portuguese});
    const std::string year = Decimal(now.year % 100, 2);
    const std::string month = Decimal(now.month, 2);
    const std::string day = Decimal(now.day, 2);
    std::string date = month + day + year;
    if (dayFirst) date = day + month + year;
    if (language == Language::Japanese) date = year + month + day;
    const char separator = dayFirst || withUnderscores ? '_' : ' ';
    return separator + date + separator + Decimal(now.hour, 2) + Decimal(now.minute, 2) + Decimal(now.second, 2) +
           Decimal(now.millisecond, 3);
}

std::string StampText(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const DriverSettings* driver = DriverOf(device);
    const bool withUnderscores = job && job->HasUnderscoreDateStamp();
    if (withUnderscores && driver && driver->HasCustomStamp()) {
        return CutName(ValidOrEmpty(TextOf(driver->szStampText)), kMaxStamp);
    }
    return DateStamp(platform::LocalTime(), JobLanguage(device), withUnderscores);
}

// The stamp is what tells two jobs of one document apart, so it is the name that gives way.
std::string WithStamp(std::string_view name, const std::string& stamp) {
    return CutName(name, kMaxJobName - stamp.size()) + stamp;
}

// The stamp goes where the name reaches the printer's length: after the character that reaches or passes it, so that a
// character that straddles the length stays whole.
std::string CutAtCharacterReaching(std::string_view name, size_t bytes) {
    const NameCharacters characters(name);
    size_t end = 0;
    while (end < bytes && end < name.size()) end = characters.EndOf(end);
    return std::string(name.substr(0, end));
}

std::string PlainNameBeforeStamp(const std::string& name, const NameOptions& options) {
    DebugTrace("pMdBase->wJobNameSize: %d\n", static_cast<int>(options.modelNameSize));
    DebugTrace("m_jobname_size: %d\n", static_cast<int>(NameSize(options)));
    if (options.isCustom) return ToUtf8(CutName(DecodeName(name), kDefaultNameSize));
    return name.size() < NameSize(options) + 2 ? name : CutAtCharacterReaching(name, NameSize(options));
}

// Sets `isUtf8` when the document's name goes beyond ASCII.
std::string ModifyJobNamePlain(CApiHostDevice& device, bool& isUtf8) {
    const NameOptions options = OptionsOf(device);
    std::string name(options.customName);
    if (!options.isCustom) {
        // A name of ASCII characters is the same in UTF-8 as in any ANSI code page.
        const std::u16string document = ShortenDocumentName(DocumentName(device));
        name = ToUtf8(document);
        isUtf8 |= name.size() > document.size();
    }
    name = DoubleBackslashes(name, kMaxDoubledName);
    if (!ValidatePJLString(name)) {
        DebugTrace("ValidatePJLString - szString: %s\n", name.c_str());
        name.clear();
    }
    if (!options.overrideName.empty()) {
        name = CutName(ValidOrEmpty(options.overrideName), kMaxChosenName);
    } else if (options.isCustom) {
        name = CutName(name, options.customNameLimit);
    }
    DebugTrace("HORVIK - szString: %s\n", name.c_str());

    if (options.removesAppName) DisableAppName(name);
    DebugTrace("DisableAppName - szString: %s\n", name.c_str());
    if (options.isNumbered) name = AppendJobNumberStamp(device, name);
    DebugTrace("ModifyJobName - szString: %s\n", name.c_str());
    if (options.isForCustomBox) name = ModifyJobNameInCustomBox(name);
    DebugTrace("ModifyJobNameInCustomBox - szString: %s\n", name.c_str());
    return options.isStamped ? WithStamp(PlainNameBeforeStamp(name, options), StampText(device)) : name;
}

// A name on the code-page path: the printer's limit counts ANSI bytes, but the printer is sent UTF-8.
struct NameForms {
    std::string ansi;
    std::string utf8;
    size_t ansiLen = 0;  // of the document's name: neither an override nor the job number counts
};

NameForms ChooseNameForms(std::u16string_view document, const NameOptions& options) {
    NameForms name{ToAnsi(document), ToUtf8(document)};
    name.ansiLen = name.ansi.size();
    DebugTrace("nOrigWordLength before DisableAppName: %d\n", static_cast<int>(name.ansiLen));
    DebugTrace("ModifyJobNameCommon after convert - szString: %s\n", name.utf8.c_str());
    DebugTrace("nUTF8WordLength before DisableAppName: %d\n", static_cast<int>(name.utf8.size()));
    if (!ValidatePJLString(name.utf8)) name.ansi = name.utf8 = "";
    if (!options.overrideName.empty()) name.ansi = name.utf8 = ValidOrEmpty(options.overrideName);

    std::u16string wide = DecodeName(name.utf8);
    if (wide.size() > kMaxChosenName) {
        wide = CutName(wide, kMaxChosenName);
        name.utf8 = ToUtf8(wide);
    }
    DebugTrace("HORVIK - szString: %s\n", name.utf8.c_str());

    // Only a name that speaks of the word processor is measured anew; any other keeps the document's length.
    if (options.removesAppName && name.utf8.find("Microsoft") != std::string::npos) {
        DisableAppName(name.utf8);
        DisableAppName(wide);
        name.ansi = ToAnsi(wide);
        name.ansiLen = name.ansi.size();
        DebugTrace("nUTF8WordLength after DisableAppName: %d\n", static_cast<int>(name.utf8.size()));
        DebugTrace("nOrigWordLength after DisableAppName: %d\n", static_cast<int>(name.ansiLen));
        DebugTrace("DisableAppName - szString: %s\n", name.utf8.c_str());
    }
    name.ansi = CutName(name.ansi, kMaxChosenName);
    return name;
}

// A character that crosses the limit stays whole.
std::string CutToAnsiLength(const std::string& utf8, size_t limit) {
    DebugTrace("ModifyJobName before convert - szString: %s\n", utf8.c_str());
    const std::u16string wide = DecodeName(utf8);
    std::u16string_view rest = wide;
    std::string kept;
    for (size_t ansiLength = 0; ansiLength < limit && !rest.empty();) {
        const std::u16string_view character = rest.substr(0, UnitsOfFirstCharacter(rest));
        rest.remove_prefix(character.size());
        ansiLength += ToAnsi(character).size();
        const std::string bytes = ToUtf8(character);
        kept += bytes;
        DebugTrace("ModifyJobName each char - szChar: %s\n", bytes.c_str());
        DebugTrace("ModifyJobName szRunningUTF8Word - szChar: %s\n", kept.c_str());
    }
    return rest.empty() ? utf8 : kept;
}

std::string ModifyJobNameUtf8(const CPDLInit& init, CApiHostDevice& device) {
    const NameOptions options = OptionsOf(device);
    const std::u16string document = DocumentName(device);
    NameForms name = ChooseNameForms(options.isStamped ? ShortenDocumentName(document) : document, options);
    if (options.isNumbered) {
        name.ansi = AppendJobNumberStamp(device, name.ansi);
        name.utf8 = ToUtf8(init.CopyString(name.ansi));
        DebugTrace("ModifyJobName - szString: %s\n", name.utf8.c_str());
    }
    if (options.isForCustomBox) {
        name.utf8 = ToUtf8(init.CopyString(ModifyJobNameInCustomBox(name.ansi)));
        DebugTrace("ModifyJobNameInCustomBox - szString: %s\n", name.utf8.c_str());
    }
    // On its way through the ANSI code page a character may have become a double quote.
    name.utf8 = ValidOrEmpty(name.utf8);
    if (!options.isStamped) return name.utf8;

    if (name.ansiLen > NameSize(options)) name.utf8 = CutToAnsiLength(name.utf8, NameSize(options));
    DebugTrace("ModifyJobName before append - szString: %s\n", name.utf8.c_str());
    return WithStamp(name.utf8, StampText(device));
}

}  // namespace

const std::string& CPDLInit::ModifyJobName(CApiHostDevice& device) {
    if (m_szJobName.empty()) {
        const bool byCodePage = m_nCodePage != 0 && !OptionsOf(device).isCustom;
        m_szJobName = byCodePage ? ModifyJobNameUtf8(*this, device) : ModifyJobNamePlain(device, m_bJobNameUtf8);
        DebugTrace("ModifyJobName after append - szString: %s\n", m_szJobName.c_str());
    }
    return m_szJobName;
}

std::string CPDLInit::ConvertJobNameToUtf8(CApiHostDevice& device, std::string_view ansi) {
    std::string name = ToUtf8(MultiByteToWide(ansi, platform::kSystemCodePage));
    if (!IsFirstAnsiPlatform(device)) return name;
    std::erase_if(name, [](char byte) { return !IsPanelCharacter(byte); });
    return name.empty() ? "No JobName" : name;
}

bool CPDLInit::TakesUtf8Names(CApiHostDevice& device) {
    const MdBase* model = ModelRecordOf(device);
    return model && model->TakesUtf8Names() && IsUnicodeModel(device);
}

std::optional<std::string> CPDLInit::JobNameForLine(CApiHostDevice& device, const std::string& name,
                                                    bool inUtf8) const {
    if (!inUtf8) return name;
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return std::nullopt;
    if (m_nCodePage != 0 || job->HasCustomJobName()) return name;
    if (!m_bJobNameUtf8) return ConvertJobNameToUtf8(device, name);
    // The flag tells of the document's name, not of an override that took its place.
    if (job->szJobNameOverride[0] != 0) return ToUtf8(DecodeName(name));
    // A stamp text may have brought in bytes that are not UTF-8.
    return ToUtf8(MultiByteToWide(name, platform::kUtf8CodePage));
}

void CPDLInit::SendPJL_SETJOBNAME(CApiHostDevice& device) {
    const std::string& composed = ModifyJobName(device);
    const bool inUtf8 = TakesUtf8Names(device);
    if (inUtf8) DebugTrace("PDLInit Set JOB Name1 = %s\n", composed.c_str());
    const std::optional<std::string> name = JobNameForLine(device, composed, inUtf8);
    if (!name) return;
    PjlWriter(device).Quoted("JOBNAME", *name);
    DebugTrace(inUtf8 ? "PDLInit Set JOB Name3 = %s\n" : "PDLInit Set JOB Name4 = %s\n", name->c_str());
}

}  // namespace pcl5e
