/*
 * Takes one ID3v1 record from raw bytes to fields and back, all in memory. The fixture's Read
 * parses a block into the record, the setters change it, and Built writes it out again, so a test
 * can compare whole tags. Complaints and questions about bad values turn up in the fixture's
 * boxes, which a test empties with Take.
 */
#include "tag/Id3v1Record.h"
#include "tests/support/Checks.h"
#include "tests/support/Files.h"

namespace torvanel {
namespace {

using namespace std::string_literals;

class Id3v1Record : public testing::Test {
protected:
    // The block starts zeroed and the copy stops at its size, so short input is padded with zeros
    // and long input is cut.
    bool Read(const std::string& bytes) {
        TagBlock block{};
        bytes.copy(block.data(), block.size());
        return record.Read(block);
    }

    std::string Built() const {
        TagBlock block;
        // Any byte that Build failed to write would show up as '#' in the comparison.
        block.fill('#');
        EXPECT_TRUE(record.Build(block));
        return {block.begin(), block.end()};
    }

    std::string Text(void (TId3v1Record::*get)(FieldText&) const) const {
        FieldText text;
        (record.*get)(text);
        return text.data();
    }

    // The flag sets Genre's direction: true writes the name into the buffer, false looks up the
    // name found there.
    std::string GenreName() {
        FieldText text;
        record.Genre(text.data(), true);
        return text.data();
    }

    // Taken by value because Genre needs a writable buffer.
    void SetGenre(std::string name) { record.Genre(name.data(), false); }

    Boxes boxes;
    TId3v1Record record;
};

TEST_F(Id3v1Record, FullFieldsComeBackByteForByte) {
    const std::string tag = Tag{std::string(30, 't'),
                                std::string(30, '\xE4'),
                                std::string(30, 'l'),
                                "1999",
                                std::string(28, '7'),
                                200,
                                254}
                                .Bytes();
    // Track 200, genre 254 and the 0xE4 bytes lie above 127, where a signed char would turn
    // negative.
    ASSERT_TRUE(Read(tag));
    EXPECT_EQ(record.GetYear(), 1999);
    EXPECT_EQ(record.GetTrack(), 200);
    EXPECT_EQ(Built(), tag);
}

TEST_F(Id3v1Record, BlockWithoutTheMagicChangesNothing) {
    record.SetTitle("Kept");
    EXPECT_FALSE(Read("tagOther"));
    EXPECT_EQ(Text(&TId3v1Record::GetTitle), "Kept");
}

TEST_F(Id3v1Record, FillingAndWhatFollowsATerminatorAreNoText) {
    // Trailing spaces go and leading ones stay; the year is read up to its first non-digit, so
    // "19x5" is written back as "19".
    Read(Tag{.title = " a b   ", .artist = "abc\0def"s, .album = "   ", .year = "19x5"}.Bytes());
    EXPECT_EQ(Text(&TId3v1Record::GetTitle), " a b");
    EXPECT_EQ(Text(&TId3v1Record::GetArtist), "abc");
    EXPECT_EQ(Text(&TId3v1Record::GetAlbum), "");
    EXPECT_EQ(Built(), (Tag{.title = " a b", .artist = "abc", .year = "19"}.Bytes()));
}

TEST_F(Id3v1Record, TrackIsToldFromTheEndOfALongComment) {
    const std::string start(28, 'c');
    const struct {
        std::string end, comment;
        int track;
    } cases[] = {{"\0\7"s, start, 7}, {"\0\0"s, start, -1}, {"A\7", start + "A\7", -1}};
    // A zero followed by a nonzero byte at the comment's end marks a track. With two zeros there
    // is none, and "A\7" is text, which makes the comment 30 characters long.
    for (const auto& [end, comment, track] : cases) {
        Read(Tag{.comment = start + end}.Bytes());
        EXPECT_EQ(Text(&TId3v1Record::GetComment), comment);
        EXPECT_EQ(record.GetTrack(), track);
    }
}

TEST_F(Id3v1Record, NewTextsAreCutToTheFieldAndLeaveNothingOfTheOld) {
    Read(Tag{.title = "A rather long title", .year = "2000"}.Bytes());
    record.SetTitle("Short  ");
    record.SetArtist(std::string(500, 'a'));
    record.SetComment(std::string(30, 'c'));
    // With track 0 set, the comment of 30 letters comes out as 28, which leaves the last two bytes
    // to the zero and the track.
    record.SetTrack(0);
    EXPECT_EQ(Built(),
              (Tag{"Short", std::string(30, 'a'), "", "2000", std::string(28, 'c')}.Bytes()));
}

TEST_F(Id3v1Record, TrackOutOfRangeIsReportedAndIgnored) {
    record.SetTrack(255);
    for (const int track : {256, -2}) {
        record.SetTrack(track);
        EXPECT_THAT(boxes.Take(), ElementsAre(Box{"The tracknumber, should be between 0 and 255",
                                                  "RE3Zevu Example", MB_OK}));
        EXPECT_EQ(record.GetTrack(), 255);
    }
    // -1 means no track and is taken, while -2 above is refused.
    record.SetTrack(-1);
    EXPECT_EQ(record.GetTrack(), -1);
}

TEST_F(Id3v1Record, YearOutOfRangeIsReportedAndIgnored) {
    // Both limits are themselves valid: 1000 and 3000 are kept when 999 and 3001 are refused.
    for (const auto& [good, bad] : {std::pair{1000, 999}, {3000, 3001}}) {
        record.SetYear(good);
        record.SetYear(bad);
        EXPECT_THAT(boxes.Take(),
                    ElementsAre(Says("\n\n" + std::to_string(bad) + " seams like a stupid")));
        EXPECT_EQ(record.GetYear(), good);
    }
}

TEST_F(Id3v1Record, GenresAreFoundByNameInAnyCase) {
    const std::pair<const char*, int> cases[] = {
        {"BLUES", 0}, {"Hip-hop", 7}, {"Psychadelic", 67}, {"dance hall", 125}};
    for (const auto& [name, index] : cases) {
        SetGenre(name);
        EXPECT_EQ(Built().back(), index) << name;
    }
    // The loop ended on "dance hall", and the name comes back in the spelling of the genre list.
    EXPECT_EQ(GenreName(), "Dance Hall");
    Read(Tag{.genre = 126}.Bytes());
    EXPECT_EQ(GenreName(), "not supported");
}

TEST_F(Id3v1Record, UnknownGenreIsShownWholeAndSetOnlyOnYes) {
    // The "%s" must come through as plain text, and the long tail must not be cut.
    const std::string name = "Rock %s" + std::string(400, '!');
    const Box question{
        "the genre " + name + " couldn't be found\ndo you want to set it to \"not supported\"?",
        "RE3Zevu Example", MB_ICONQUESTION | MB_YESNO};
    SetGenre(name);
    EXPECT_EQ(GenreName(), "Other");
    // Until here the boxes gave another answer than yes, so the first attempt left the genre at
    // "Other".
    boxes.answer = IDYES;
    SetGenre(name);
    EXPECT_EQ(Built().back(), '\xFF');
    EXPECT_THAT(boxes.Take(), ElementsAre(question, question));
}

}  // namespace
}  // namespace torvanel
