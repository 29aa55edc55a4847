// The codes for papers, media, paper sources and languages that the host's records share. Those below 256 are
// Windows' own. A record may hold a code that has no name here.
#pragma once

#include "platform/types.h"
#include "support/lookup.h"

namespace pcl5e {

enum class Paper : i16 {
    Letter = 1,
    Tabloid = 3,
    Ledger = 4,
    Legal = 5,
    Statement = 6,
    Executive = 7,
    A3 = 8,
    A4 = 9,
    A5 = 11,
    B4 = 12,
    B5 = 13,
    Folio = 14,
    Envelope9 = 19,
    Envelope10 = 20,
    EnvelopeDL = 27,
    EnvelopeC5 = 28,
    EnvelopeC4 = 30,
    EnvelopeC6 = 31,
    EnvelopeMonarch = 37,
    EnvelopePersonal = 38,
    JapanesePostcard = 43,
    Kakugata2 = 71,
    Nagagata3 = 73,
    Nagagata4 = 74,
    DoubleJapanesePostcard = 82,
    EnvelopeYou4 = 91,
    UserDefined = 256,
    A6 = 257,
    B6 = 258,
    IsoB5 = 259,
    Envelope6 = 260,
    StockForm = 266,
    Hagaki = 267,
    OufukuHagaki = 268,
    Youkei2 = 279,
    Youkei4 = 280,
    OficioII = 281,
    A3Wide = 283,
    LedgerWide = 284,
    Size12x18 = 285,
    Size8K = 286,
    Size16K = 287,
    Measured1 = 288,  // these four have their measures in the model's paper list
    Measured2 = 289,
    Measured3 = 290,
    Measured4 = 291,
    Size216x340 = 292,
    Younaga3 = 540,
    Custom = 541,  // the module's own code for a size that is sent by its measures
};

// The two groups of paper that a finisher takes.
constexpr bool IsShortPaper(Paper paper) {
    return IsOneOf(paper, {Paper::Letter, Paper::A4, Paper::B5});
}
constexpr bool IsLongPaper(Paper paper) {
    return IsOneOf(paper, {Paper::Tabloid, Paper::Ledger, Paper::Legal, Paper::A3, Paper::B4, Paper::Folio});
}
constexpr bool IsFinisherPaper(Paper paper) {
    return IsShortPaper(paper) || IsLongPaper(paper);
}

// On a model that does not say otherwise.
constexpr bool IsFedLongEdgeFirst(Paper paper) {
    return IsShortPaper(paper) || paper == Paper::Size16K;
}

// The Japanese envelopes whose flap, 60 mm long, is at their short end.
constexpr bool IsEndFlapEnvelope(Paper paper) {
    return IsOneOf(paper, {Paper::Kakugata2, Paper::Nagagata3, Paper::Nagagata4});
}

enum class Media : u32 {
    Plain = 1,
    Transparency = 2,
    Bond = 257,
    Recycled = 258,
    Vellum = 259,
    Rough = 260,
    Letterhead = 261,
    Color = 262,
    Prepunched = 263,
    Envelope = 264,
    Cardstock = 265,
    Custom1 = 266,
    Custom2 = 267,
    Custom3 = 268,
    Custom4 = 269,
    Custom5 = 270,
    Custom6 = 271,
    Custom7 = 272,
    Custom8 = 273,
    IndexTabs = 274,
    Labels = 276,
    Preprinted = 277,
    Auto = 284,
    AutoAlt = 285,
    Coated = 286,
    SecondSide = 287,
    Thick = 288,
    HighQuality = 289,
    Unspecified = 290,
};

// From 257 on the models number their own cassettes and feeders.
enum class PaperSource : i16 {
    Upper = 1,
    Lower = 2,
    Middle = 3,
    Manual = 4,
    Envelope = 5,
    Auto = 7,
    LargeCapacity = 11,
    Cassette = 14,
};

// The low byte of a language id. The host has codes of its own for the two forms of Chinese.
enum class Language : u8 {
    Arabic = 1,
    Bulgarian = 2,
    Catalan = 3,
    Czech = 5,
    Danish = 6,
    German = 7,
    Greek = 8,
    English = 9,
    Spanish = 10,
    Finnish = 11,
    French = 12,
    Hebrew = 13,
    Hungarian = 14,
    Italian = 16,
    Japanese = 17,
    Korean = 18,
    Dutch = 19,
    Norwegian = 20,
    Polish = 21,
    Portuguese = 22,
    Russian = 25,
    Slovak = 27,
    Swedish = 29,
    Thai = 30,
    Turkish = 31,
    Lithuanian = 39,
    Farsi = 41,
    Vietnamese = 42,
    SimplifiedChinese = 192,
    TraditionalChinese = 193,
};

constexpr Language LanguageOf(u32 languageId) {
    return static_cast<Language>(static_cast<u8>(languageId));
}

constexpr bool IsRightToLeft(Language language) {
    return IsOneOf(language, {Language::Arabic, Language::Hebrew, Language::Farsi});
}

}  // namespace pcl5e
