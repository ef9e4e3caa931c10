/*
 * Builds page sources by copying short pieces of markup many times over. Repeat makes the copies,
 * and both page builders rest on it.
 */
#include "tests/support/Pages.h"

namespace torvanel {

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        for (const char character : text) {
            // Copies count from 0, so two of "<b a=#>" give "<b a=0><b a=1>".
            repeated += character == '#' ? std::to_string(i) : std::string(1, character);
        }
    }
    return repeated;
}

std::string OrdinaryPage(std::size_t size) {
    constexpr std::string_view kParagraph =
        R"(<P>Words around <A href="/page">a link</A> and <IMG src="a.png">.</P>)";
    // The division rounds down: the paragraph has 69 characters, so a size of 1000 gives 14
    // copies, or 966 characters, and a size below 69 gives an empty page.
    return Repeat(kParagraph, static_cast<int>(size / kParagraph.size()));
}

std::vector<HostilePage> HostilePages() {
    constexpr int kGivenUp = HostilePage::kGivenUp;
    constexpr int kEitherWay = HostilePage::kEitherWay;
    // Break characters count as text: 50,000 paragraphs of 36 characters with 49,999 breaks
    // between them make 1,849,999.
    return {
        {"stack overflow", Repeat("<q>", 300'000) + "<frameset>", kEitherWay},
        {"reopened formats", "<p>" + Repeat("<b a=#>", 2000) + Repeat("<p>x", 2000), kGivenUp},
        {"many attributes", "<p" + Repeat(" a#", 50'000) + ">x", kEitherWay},
        {"failed assertion", "<table><svg><title><![CDATA[y]]>x", kEitherWay},
        {"missing node", "<table><svg><select><title><select><tr>", kGivenUp},
        {"huge result", "<p><b a='" + Repeat("\"", 100'000) + "'>" + Repeat("<p>x", 150), kGivenUp},
        {"one word", Repeat("w", 1'000'000), 1'000'000},
        {"one word in pieces", Repeat("<b>word</b><i>&nbsp;</i>", 40'000), 200'000},
        {"one line", "<pre>" + Repeat("a \t", 300'000), 900'000},
        {"many lines", "<pre>x" + Repeat("\n", 1'000'000), 1'000'001},
        {"many paragraphs", Repeat("<p>Some ordinary words, and a few more.", 50'000), 1'849'999},
    };
}

}  // namespace torvanel
