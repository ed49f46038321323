// User text quoted in a message exactly as it was typed: nothing in it can break the message, hide,
// reorder the sentence around it, or draw as an empty box. A pasted "12\r\n" shows as "12<CR><LF>",
// "1", U+200B, "2" as "1<U+200B>2".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QString>
#include <QStringList>

namespace quillomat {

// Whether the window's fonts draw a character; one that no font draws is spelled out.
using DrawnCheck = std::function<bool(char32_t character)>;

// The quote is cut to this many shown characters, a spelled character counting with every letter of
// its spelling and the ellipsis of the cut with one: a pasted paragraph, or forty U+202E spelled out,
// would otherwise make the box as wide as the screen.
constexpr qsizetype kMaxQuotedLength = 40;

// text between double quotes, cut to kMaxQuotedLength shown characters with "…" where it was cut.
// Spelled out: the controls ("<CR>", "<LF>", "<TAB>", others as "<U+0007>"), the characters that
// draw nothing or may reorder text (the format characters such as U+200B, the direction marks,
// embeddings and isolates, the BOM; the other default-ignorable characters; the line and paragraph
// separators), the spaces that look like an ordinary one but are not (U+3000, U+2009; the ordinary
// space and the no-break spaces a number may carry show as typed) and every character that drawn
// says no font draws ("<U+0967>").
// keptSigns are the desktop locale's own signs, shown as typed where they hold a direction mark
// (U+061C then "-" under ar_SA). A quote that holds right-to-left text or Arabic digits stands in a
// first-strong direction isolate, so that it shows as a field shows it and nothing in it moves the
// sentence around it; any other quote reads the same without one.
QString quotedForMessage(const QString& text, const QStringList& keptSigns, const DrawnCheck& drawn);

// text with only the characters that drawn says no font draws spelled out: the desktop's own way of
// writing a number, in digits this desktop may have no font for (Bengali under bn_BD).
QString withUndrawnSpelled(const QString& text, const DrawnCheck& drawn);

// The characters that quotedForMessage(text, keptSigns, drawn) spells out, in their order; only
// those that stand before its cut.
std::u32string spelledInQuote(const QString& text, const QStringList& keptSigns, const DrawnCheck& drawn);

// The characters that withUndrawnSpelled(text, drawn) spells out, in their order.
std::u32string spelledUndrawn(const QString& text, const DrawnCheck& drawn);

// One sentence that says in plain words what the spellings of spelledCharacters mean, each meaning
// once, said of the first character spelled with it: "(<U+200B> is a character that shows
// nothing.)", "(<CR> is a carriage return, <LF> a line feed and <U+202E> a character that changes
// the direction of the text around it.)". Empty where nothing is spelled.
QString spellingExplanation(std::u32string_view spelledCharacters);

} // namespace quillomat
