#include "ui/text/visible_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "ui/text/wording.h"

namespace quillomat {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Characters that draw nothing though they are not format characters (default-ignorable code
// points of other categories): the combining grapheme joiner, the Hangul fillers, the Khmer inherent
// vowels, the Mongolian variation selectors, the variation selectors and the musical format marks.
constexpr std::array kInvisibleBeyondFormat{
    Range{0x034F, 0x034F},
    Range{0x115F, 0x1160},
    Range{0x17B4, 0x17B5},
    Range{0x180B, 0x180F},
    Range{0x3164, 0x3164},
    Range{0xFE00, 0xFE0F},
    Range{0xFFA0, 0xFFA0},
    Range{0xE0100, 0xE01EF},
};

// The characters that change the direction of the text around them (Unicode's Bidi_Control): the
// Arabic letter mark, the left-to-right and right-to-left marks, embeddings, overrides and isolates.
constexpr std::array kDirectionControls{
    Range{0x061C, 0x061C},
    Range{0x200E, 0x200F},
    Range{0x202A, 0x202E},
    Range{0x2066, 0x2069},
};

// The controls a reader knows by name, and what the name means.
struct NamedControl {
    char32_t character;
    const char* name;
    const char* meaning;
};
constexpr std::array kNamedControls{
    NamedControl{U'\t', "<TAB>", "a tab"},
    NamedControl{U'\n', "<LF>", "a line feed"},
    NamedControl{U'\r', "<CR>", "a carriage return"},
};

// What a spelling stands for, in plain words, by the kind of character spelled. A control known by
// name is a kind of its own.
constexpr const char* kControlCharacter = "a control character";
constexpr const char* kLineBreak = "a line break";
constexpr const char* kParagraphBreak = "a paragraph break";
constexpr const char* kChangesDirection = "a character that changes the direction of the text around it";
constexpr const char* kShowsNothing = "a character that shows nothing";
constexpr const char* kNoFontDraws = "a character that no installed font draws";
constexpr const char* kOtherSpace = "a space other than the ordinary one";

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool inRanges(char32_t c, const auto& ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
        [c](const Range& range) { return c >= range.first && c <= range.last; });
}

bool drawsNothingOrReorders(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control: // C0, DEL and C1
    case QChar::Other_Format: // U+200B, U+200E, U+202E, U+2066, U+FEFF, U+061C, ...
    case QChar::Separator_Line: // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return true;
    default:
        return inRanges(c, kInvisibleBeyondFormat);
    }
}

// A space that a reader takes for an ordinary one, or for none (U+3000, U+2009, U+2007 ...); the
// ordinary space and the no-break spaces that a number may carry around it show as typed.
bool looksLikeAnotherSpace(char32_t c)
{
    return QChar::category(c) == QChar::Separator_Space && c != U' ' && c != 0x00A0 && c != 0x202F;
}

// What the spelling of c means; c is one that a quote spells.
const char* meaningOfSpelling(char32_t c)
{
    for (const NamedControl& control : kNamedControls) {
        if (control.character == c) {
            return control.meaning;
        }
    }
    if (looksLikeAnotherSpace(c)) {
        return kOtherSpace;
    }
    if (!drawsNothingOrReorders(c)) {
        return kNoFontDraws;
    }
    if (inRanges(c, kDirectionControls)) {
        return kChangesDirection;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return kControlCharacter;
    case QChar::Separator_Line:
        return kLineBreak;
    case QChar::Separator_Paragraph:
        return kParagraphBreak;
    default:
        return kShowsNothing;
    }
}

QString spelled(char32_t c)
{
    for (const NamedControl& control : kNamedControls) {
        if (control.character == c) {
            return QLatin1String(control.name);
        }
    }
    return QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// One piece of the quote as it is shown: a character as typed, its spelling, or a kept sign.
struct Piece {
    QString text;
    qsizetype shownLength; // letters the reader sees; 0 for a mark that sits on the one before
    std::optional<char32_t> spelled; // the character whose spelling text is
};

char32_t codePointAt(const QString& text, qsizetype index, qsizetype& length)
{
    const QChar first = text.at(index);
    if (first.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(first, text.at(index + 1));
    }
    length = 1;
    return first.unicode();
}

// The kept sign that starts at index, if any; only one that holds something spelled needs keeping.
const QString* keptSignAt(const QString& text, qsizetype index, const QStringList& keptSigns)
{
    for (const QString& sign : keptSigns) {
        if (!sign.isEmpty() && QStringView(text).mid(index).startsWith(sign)) {
            return &sign;
        }
    }
    return nullptr;
}

qsizetype shownLengthOfSign(const QString& sign)
{
    qsizetype length = 0;
    for (qsizetype index = 0; index < sign.size();) {
        qsizetype units = 0;
        if (!drawsNothingOrReorders(codePointAt(sign, index, units))) {
            ++length;
        }
        index += units;
    }
    return length;
}

Piece pieceAt(const QString& text, qsizetype index, const QStringList& keptSigns, const DrawnCheck& drawn,
    qsizetype& consumed)
{
    if (const QString* sign = keptSignAt(text, index, keptSigns)) {
        consumed = sign->size();
        return {*sign, shownLengthOfSign(*sign), std::nullopt};
    }
    const char32_t c = codePointAt(text, index, consumed);
    if (drawsNothingOrReorders(c) || looksLikeAnotherSpace(c) || !drawn(c)) {
        const QString spelling = spelled(c);
        return {spelling, spelling.size(), c};
    }
    return {text.mid(index, consumed), QChar::isMark(c) ? 0 : 1, std::nullopt};
}

bool needsIsolate(const QString& shown)
{
    for (qsizetype index = 0; index < shown.size();) {
        qsizetype units = 0;
        switch (QChar::direction(codePointAt(shown, index, units))) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
            return true;
        default:
            break;
        }
        index += units;
    }
    return false;
}

// The pieces of the quote of text that stand before its cut, and whether it is cut.
struct QuotePieces {
    std::vector<Piece> pieces;
    bool cut = false;
};

QuotePieces quotePieces(const QString& text, const QStringList& keptSigns, const DrawnCheck& drawn)
{
    // Pieces are taken until the quote is known to need a cut, so a pasted million characters costs
    // no more than forty.
    QuotePieces quote;
    std::vector<Piece>& pieces = quote.pieces;
    qsizetype shownLength = 0;
    qsizetype index = 0;
    while (index < text.size() && shownLength <= kMaxQuotedLength) {
        qsizetype consumed = 0;
        pieces.push_back(pieceAt(text, index, keptSigns, drawn, consumed));
        shownLength += pieces.back().shownLength;
        index += consumed;
    }
    quote.cut = shownLength > kMaxQuotedLength;
    if (quote.cut) {
        // Room for the ellipsis; a character goes together with the marks that sit on it.
        std::size_t kept = pieces.size();
        while (kept > 0
            && (shownLength > kMaxQuotedLength - 1
                || (kept < pieces.size() && pieces[kept].shownLength == 0))) {
            --kept;
            shownLength -= pieces[kept].shownLength;
        }
        pieces.resize(kept);
    }
    return quote;
}

} // namespace

QString quotedForMessage(const QString& text, const QStringList& keptSigns, const DrawnCheck& drawn)
{
    const QuotePieces quote = quotePieces(text, keptSigns, drawn);
    QString shown;
    for (const Piece& piece : quote.pieces) {
        shown += piece.text;
    }
    if (quote.cut) {
        shown += kEllipsis;
    }
    if (needsIsolate(shown)) {
        shown = QChar(kFirstStrongIsolate) + shown + QChar(kPopDirectionalIsolate);
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

std::u32string spelledInQuote(const QString& text, const QStringList& keptSigns, const DrawnCheck& drawn)
{
    std::u32string spelledCharacters;
    for (const Piece& piece : quotePieces(text, keptSigns, drawn).pieces) {
        if (piece.spelled) {
            spelledCharacters += *piece.spelled;
        }
    }
    return spelledCharacters;
}

QString withUndrawnSpelled(const QString& text, const DrawnCheck& drawn)
{
    QString shown;
    for (qsizetype index = 0; index < text.size();) {
        qsizetype units = 0;
        const char32_t c = codePointAt(text, index, units);
        shown += drawn(c) ? text.mid(index, units) : spelled(c);
        index += units;
    }
    return shown;
}

std::u32string spelledUndrawn(const QString& text, const DrawnCheck& drawn)
{
    std::u32string spelledCharacters;
    for (qsizetype index = 0; index < text.size();) {
        qsizetype units = 0;
        const char32_t c = codePointAt(text, index, units);
        if (!drawn(c)) {
            spelledCharacters += c;
        }
        index += units;
    }
    return spelledCharacters;
}

QString spellingExplanation(std::u32string_view spelledCharacters)
{
    // Each meaning once, said of the first character spelled with it.
    QStringList clauses;
    std::vector<const char*> said;
    for (const char32_t c : spelledCharacters) {
        const char* meaning = meaningOfSpelling(c);
        if (std::find(said.begin(), said.end(), meaning) != said.end()) {
            continue;
        }
        said.push_back(meaning);
        // "<CR> is a carriage return", then "<LF> a line feed".
        clauses.append(spelled(c) + (clauses.isEmpty() ? QStringLiteral(" is ") : QStringLiteral(" "))
            + QLatin1String(meaning));
    }
    if (clauses.isEmpty()) {
        return {};
    }
    const QString last = clauses.takeLast();
    const QString sentence
        = clauses.isEmpty() ? last : clauses.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QLatin1Char('(') + sentence + QStringLiteral(".)");
}

} // namespace quillomat
