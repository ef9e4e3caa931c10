/*
 * Checks how MatchPattern takes a file name apart by the tokens and literals of a pattern. Each
 * row gives a pattern, a name and the expected parts, joined by bars in the order track, artist,
 * album and title, whatever their order in the pattern.
 */
#include "app/FileNamePattern.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

// A separator matches where it first occurs: "Dr. X_Vol. 2_b.MP3" splits at its first underscore,
// and the second stays in the title. Of several equal tokens the last one counts, so three titles
// a, b and f give f.
TEST(FileNamePattern, TakesNamesApart) {
    const struct {
        const char *pattern, *name, *trackArtistAlbumTitle;
    } cases[] = {
        {"%ARTIST_%TITLE", "Someone_Some Song.mp3", "|Someone||Some Song"},
        {"%ARTIST_%TITLE", "Dr. X_Vol. 2_b.MP3", "|Dr. X||Vol. 2_b"},
        {"%ARTIST_%TITLE", "X_Dr. No", "|X||Dr. No"},
        {"%TRACK - %ARTIST - %TITLE.mp3", "07 - Someone - Song.mp3", "07|Someone||Song"},
        {"%ALBUM-%TRACK.%TITLE", "Debut-01.mp3", "01||Debut|"},
        // The first literal is skipped unseen.
        {"Track %TRACK.mp3", "Song 05.mp3", "5|||"},
        {"A long first literal %TITLE", "a.mp3", "|||"},
        // A separator that never comes gives its token the whole name.
        {"%ARTIST - %TITLE.mp3", "Someone_Song.mp3", "|Someone_Song.mp3||"},
        // A stray percent sign shifts the literals.
        {"%ARTIST 50% - %TITLE.mp3", "Someone 50% - Song.mp3", "|Someone||%"},
        {"%TRACK%TITLE", "07Song.mp3", "|||07Song"},
        {"%TITLE-%TITLE-%TRACK-%ALBUM-%ARTIST-%TITLE!", "a-b-c-d-e-f!", "c|e|d|f"},
        {"%title%", "Song.mp3", "|||"},
        {"", "Song.mp3", "|||"},
        {"%ARTIST_%TITLE", "", "|||"},
    };
    for (const auto& [pattern, name, expected] : cases) {
        const auto [track, artist, album, title] = MatchPattern(pattern, name);
        EXPECT_EQ(track + "|" + artist + "|" + album + "|" + title, expected)
            << pattern << " on " << name;
    }
}

}  // namespace
}  // namespace torvanel
