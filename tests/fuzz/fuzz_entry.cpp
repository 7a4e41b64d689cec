// Bytes at large, as a learner may type or paste them into an answer box, read the way the window
// reads an entry: the method's reading of it (Diagnose) and the hint's quoting of it
// (HintText::Quote). Built with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
// (cmake --preset fuzz); scripts/fuzz SECONDS runs it.
//
// An input is a problem, a step and an entry:
//   bytes 0 and 1  the multiplicand, 100 + their big-endian value mod 900
//   byte 2         the multiplier, 10 + its value mod 90
//   byte 3         the step, its value mod 12 (0 and 11 lie outside the ten steps), and the
//                  worksheet: English where its value / 12 is even, German where it is odd
//   the rest       the entry, as the box's text in UTF-8 (valid or not) reaches the method
// A shorter input is padded with zeros. Besides what the sanitizers catch, each input must keep:
//   - the right digit alone is never read as a slip;
//   - a reading names a digit of the worksheet or none;
//   - the quote of the entry (read as UTF-8, and its bytes as UTF-16, lone surrogates and all)
//     is the entry itself, or its first five characters and an ellipsis; it never holds more
//     than six characters and never ends inside one (an emoji, an accented letter).

#include "hinttext.h"
#include "mistakes.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace PaperMethod;

namespace {

// The characters a long entry keeps in its quote.
constexpr int kQuoted = 5;
constexpr QChar kEllipsis{0x2026};

void Require(bool holds, const char *what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz_entry: %s\n", what);
    std::abort();
}

// The characters (graphemes) of text that end at or before position `upTo`.
int CharactersUpTo(const QString &text, qsizetype upTo) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    for (qsizetype at = characters.toNextBoundary(); at != -1 && at <= upTo;
         at = characters.toNextBoundary())
        ++count;
    return count;
}

bool AtCharacterBoundary(const QString &text, qsizetype position) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(position);
    return characters.isAtBoundary();
}

void CheckQuote(const QString &entry) {
    const QString quote = HintText::Quote(entry);
    if (quote == entry) {
        Require(CharactersUpTo(entry, entry.size()) <= kQuoted + 1,
                "an entry of more than six characters is quoted whole");
        return;
    }
    Require(quote.endsWith(kEllipsis), "a cut quote has no ellipsis");
    const qsizetype kept = quote.size() - 1;
    Require(kept < entry.size() && QStringView(quote).first(kept) == QStringView(entry).first(kept),
            "a cut quote is not the start of the entry");
    Require(AtCharacterBoundary(entry, kept), "a quote ends inside a character");
    Require(CharactersUpTo(entry, kept) == kQuoted, "a cut quote keeps other than five characters");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::array<std::uint8_t, 4> head{};
    for (std::size_t i = 0; i < head.size() && i < size; ++i)
        head[i] = data[i];
    const Problem problem{100 + (head[0] << 8 | head[1]) % 900, 10 + head[2] % 90};
    const int number = head[3] % 12;
    const WorksheetLayout &layout = head[3] / 12 % 2 == 0 ? EnglishLayout : GermanLayout;
    const std::string_view entry =
        size > head.size() ? std::string_view(reinterpret_cast<const char *>(data) + head.size(),
                                              size - head.size())
                           : std::string_view();

    const Diagnosis read = Diagnose(problem, number, entry, layout);
    Require(read.used == NoDigit || (read.used >= 0 && read.used <= 9),
            "a reading names no digit of the worksheet");
    if (number >= 1 && number <= 10) {
        const Step step = WorkOut(problem, layout)[std::size_t(number - 1)];
        const std::string right(1, char('0' + step.digit));
        Require(Diagnose(problem, number, right, layout).mistake == Mistake::None,
                "the right digit alone is read as a slip");
    }

    CheckQuote(QString::fromUtf8(entry.data(), qsizetype(entry.size())));
    std::u16string units(entry.size() / 2, u'\0');
    if (!units.empty())
        std::memcpy(units.data(), entry.data(), units.size() * sizeof(char16_t));
    CheckQuote(QString::fromUtf16(units.data(), qsizetype(units.size())));
    return 0;
}
