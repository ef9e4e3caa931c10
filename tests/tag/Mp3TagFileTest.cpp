/*
 * Loads and saves ID3v1 tags in real files in a temporary folder, and checks the bytes on disk as
 * well as the returned result. Most tests write a file, load it through the fixture, save a tag
 * and compare the file with its audio plus the expected tag. A test keeps one TMp3TagFile
 * throughout, so anything left over from an earlier load would show in a later save. Message boxes
 * gather in the fixture until Take empties them, so a test that loads twice must take the first
 * load's boxes before it checks the second's.
 */
#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

#include "platform/forms/MessageBox.h"
#include "tag/Mp3TagFile.h"
#include "tests/support/Checks.h"
#include "tests/support/Files.h"

namespace torvanel {
namespace {

using enum TagResult;

const std::string kOldTag = Tag{"Old", "Former", "Earlier", "1980", "Was", 9, 8}.Bytes();
// What SaveNewTag must leave at the end of a file; "Rock" is genre 17.
const std::string kNewTag = Tag{"Title", "Artist", "Album", "1999", "Comment", 3, 17}.Bytes();

// A failed load has the file's path as its caption, a failed save an empty one.
Box OpenFailure(const std::string& caption) {
    return {"You tried to open a file\nthat didn't work", caption, MB_OK | MB_SYSTEMMODAL};
}

class Mp3TagFile : public testing::Test {
protected:
    fs::path Loaded(const std::string& bytes, const fs::path& name = "song.mp3") {
        fs::path path = folder.Write(name, bytes);
        // A fatal ASSERT would not compile here, since it can only be used in functions that
        // return void.
        EXPECT_EQ(file.LoadFile(path), kSuccess);
        return path;
    }

    TagResult SaveNewTag() {
        return file.SaveTag("Title", "Artist", "Album", "1999", "Comment", "3", "Rock");
    }

    // "n/a" in small letters tells SaveTag to keep a field's value.
    TagResult SaveUnchanged() {
        return file.SaveTag("n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a");
    }

    Boxes boxes;
    TempFolder folder;
    TMp3TagFile file;
};

TEST_F(Mp3TagFile, EncodedFilesLoadAndKeepEveryByteBeforeTheTag) {
    const struct {
        std::string options;
        bool vbr;
        std::string title;
    } cases[] = {
        {"-b 128", false, ""},
        {"-V 4", true, ""},
        {"-V 4 -a --tt Mono --id3v1-only", true, "Mono"},
        {"-V 4 --resample 22.05", true, ""},
        {"-V 4 -a --resample 8", true, ""},
        {"-b 192 --tt Both --tn 4 --add-id3v2", false, "Both"},
    };
    std::string samples;
    // From i = 65536 on, the square no longer fits 32 bits and wraps, which is well defined for
    // unsigned numbers.
    for (unsigned i = 0; i < 80000; ++i) samples += static_cast<char>(i * i / 97);
    const fs::path source = folder.Write("noise.raw", samples);
    const fs::path path = folder.Path() / "encoded.mp3";

    for (const auto& [options, vbr, title] : cases) {
        SCOPED_TRACE(options);
        const std::string command =
            "lame --quiet -r " + options + " '" + source.native() + "' '" + path.native() + "'";
        // Needs lame on the search path. The test stops on failure, since the path may still hold
        // the previous round's file.
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string encoded = ReadFile(path);

        ASSERT_EQ(file.LoadFile(path), kSuccess);
        FieldText text;
        file.GetTitle(text);
        EXPECT_EQ(text.data(), title);
        EXPECT_EQ(file.HasTag(), !title.empty());
        EXPECT_EQ(file.IsVbr(), vbr);
        EXPECT_EQ(file.XingFrames() > 0, vbr);

        // A title in the table means that the encoder wrote its own tag. Those last 128 bytes are
        // then replaced; otherwise the new tag is appended. An ID3v2 tag at the front counts as
        // content and stays.
        ASSERT_EQ(SaveNewTag(), kSuccess);
        EXPECT_EQ(ReadFile(path),
                  encoded.substr(0, encoded.size() - (title.empty() ? 0 : 128)) + kNewTag);
    }
}

TEST_F(Mp3TagFile, FrameHeaderIsFoundAcrossBlockJointsAndUpToTheLimit) {
    // Offsets 4093 to 4095 split the four bytes across the 4096 boundary: at 4094, two lie on
    // either side. 204800 is the furthest start that is still accepted.
    for (const std::size_t offset : {0, 4092, 4093, 4094, 4095, 4096, 204800}) {
        SCOPED_TRACE(offset);
        Loaded(std::string(offset, 'x') + "\xFF\xFB\x90\x64");
        EXPECT_EQ(file.HeaderWord(), 0xFFFB9064);
        EXPECT_FALSE(file.IsVbr());
    }
}

TEST_F(Mp3TagFile, FileWithoutAFrameHeaderNearItsStartIsRejected) {
    // An empty file, a header one byte short, and audio that starts one byte beyond the limit.
    for (const std::string& bytes :
         {std::string(), std::string("\xFF\xFB\x90"), std::string(204801, 'x') + Audio()}) {
        const fs::path path = folder.Write("日本.mp3", bytes);
        EXPECT_EQ(file.LoadFile(path), kNoFrameHeader);
        EXPECT_THAT(boxes.Take(),
                    ElementsAre(Box{"The file that was opened\nwas no correct .mp3-file", path,
                                    MB_OK | MB_SYSTEMMODAL}));
    }
}

TEST_F(Mp3TagFile, OnlyARegularFileOpens) {
    // Opening a pipe for reading normally waits for a writer. None comes here, so a load that did
    // so would hang.
    const fs::path pipe = folder.Path() / "pipe.mp3";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& path : {folder.Path() / "missing.mp3", folder.Path(), pipe}) {
        EXPECT_EQ(file.LoadFile(path), kCannotRead);
        EXPECT_THAT(boxes.Take(), ElementsAre(OpenFailure(path)));
    }
}

TEST_F(Mp3TagFile, UntaggedFileInheritsNothingFromTheOneBefore) {
    Loaded(Audio() + kOldTag, "tagged.mp3");
    const fs::path path = Loaded(Audio());
    EXPECT_EQ(SaveUnchanged(), kSuccess);
    // A record that was never given a year holds 0, which is written as the text "0".
    EXPECT_EQ(ReadFile(path), Audio() + Tag{.year = "0"}.Bytes());
}

TEST_F(Mp3TagFile, SkippedAndRefusedFieldsKeepTheirValues) {
    const fs::path path = Loaded(Audio() + kOldTag);
    EXPECT_EQ(SaveUnchanged(), kSuccess);
    EXPECT_EQ(ReadFile(path), Audio() + kOldTag);

    // Capital "N/A" is an ordinary title. The track is 2^32 + 1, which would pass as 1 if it were
    // cut to 32 bits. Refused values do not make the save fail; the other fields are still
    // written.
    EXPECT_EQ(file.SaveTag("N/A", "n/a", "n/a", "99", "n/a", "4294967297", "Noisy"), kSuccess);
    EXPECT_THAT(boxes.Take(), ElementsAre(Says("99 seams"), Says("tracknumber"), Says("Noisy")));
    EXPECT_EQ(ReadFile(path),
              (Audio() + Tag{"N/A", "Former", "Earlier", "1980", "Was", 9, 8}.Bytes()));
}

TEST_F(Mp3TagFile, SaveGoesByTheFileAsItIsNow) {
    const fs::path path = Loaded(Audio());
    SaveNewTag();
    SaveNewTag();
    EXPECT_TRUE(file.HasTag());
    EXPECT_EQ(ReadFile(path), Audio() + kNewTag) << "saved twice";

    // The last save left a tag here. A save that relied on that would cut 128 bytes off the audio.
    folder.Write(path, Audio());
    SaveNewTag();
    EXPECT_EQ(ReadFile(path), Audio() + kNewTag) << "tag removed meanwhile";

    Loaded(Audio());
    // The opposite case: the load saw no tag, so a save that relied on it would append a second
    // one.
    folder.Write(path, Audio() + kOldTag);
    SaveNewTag();
    EXPECT_EQ(ReadFile(path), Audio() + kNewTag) << "tag added meanwhile";
}

TEST_F(Mp3TagFile, FileThatTakesTheLoadedOnesPlaceDuringAQuestionIsLeftAlone) {
    const struct {
        std::string bytes;
        bool renamed;
    } cases[] = {{Audio() + kOldTag, true},
                 {Audio() + Audio() + kOldTag, false},
                 {std::string(Audio().size(), 'x'), false}};
    for (const auto& other : cases) {
        const fs::path path = Loaded(Audio() + kOldTag);
        const auto answer = MessageBoxA.Replace([&](auto&&, auto&&, unsigned flags) {
            if ((flags & MB_YESNO) != 0) {
                // The unknown genre raises the question, so the swap happens in the middle of the
                // save. When the file is written to path itself, the rename is from path to path
                // and does nothing.
                fs::rename(folder.Write(other.renamed ? "other.mp3" : path, other.bytes), path);
            }
            return IDYES;
        });
        EXPECT_EQ(file.SaveTag("T", "A", "L", "1999", "C", "1", "Unknown"), kCannotWrite);
        EXPECT_EQ(ReadFile(path), other.bytes);
    }
}

// An APEv2 tag of one item, which takes 79 bytes besides its value.
std::string ApeTag(const std::string& value) {
    // Four bytes, lowest first, with the third fixed at zero: word(2000) gives D0 07 00 00, and
    // word(0, 0xA0) sets only the top byte. Low values must therefore stay below 65536.
    const auto word = [](std::size_t low, std::size_t high = 0) {
        return std::string{static_cast<char>(low), static_cast<char>(low >> 8), '\0',
                           static_cast<char>(high)};
    };
    const std::string item = word(value.size()) + word(0) + "Artist" + '\0' + value;
    // The size counts the items and the 32-byte footer but not the header. In the flags below,
    // 0xA0 marks the header and 0x80 the footer.
    const std::string common = "APETAGEX" + word(2000) + word(item.size() + 32) + word(1);
    const std::string reserved(8, '\0');
    return common + word(0, 0xA0) + reserved + item + common + word(0, 0x80) + reserved;
}

TEST_F(Mp3TagFile, OtherKindOfTagThatHappensToSayTagIsKept) {
    // The length is passed because the zeros inside would otherwise end the string early.
    const std::string id3v2Footer("3DI\4\0\x10\0\0\1\0", 10);
    // The lengths put "TAG" exactly 128 bytes from the end. The first tag is 79 + 52 = 131 bytes
    // long, so the spot falls 3 bytes in, within "APETAGEX". In the others it falls within
    // "VINTAGE".
    for (const std::string& other :
         {ApeTag(std::string(131 - 79, 'v')), ApeTag("VINTAGE" + std::string(92, 'v')),
          "VINTAGE" + std::string(114, 'v') + id3v2Footer}) {
        ASSERT_EQ(other.substr(other.size() - 128, 3), "TAG");
        const std::string before = Audio() + other;
        const fs::path path = Loaded(before);
        EXPECT_FALSE(file.HasTag());
        SaveNewTag();
        // The first save appends a tag and the second must replace that one, leaving the foreign
        // tag before it whole.
        SaveNewTag();
        EXPECT_EQ(ReadFile(path), before + kNewTag);
    }

    // Together these spell "APETAGEXIT", which begins like an APE tag, yet the last 128 bytes are
    // a real ID3v1 tag.
    const fs::path path = Loaded(Audio() + "APE" + Tag{"EXIT"}.Bytes());
    EXPECT_TRUE(file.HasTag());
    SaveNewTag();
    EXPECT_EQ(ReadFile(path), Audio() + "APE" + kNewTag);
}

TEST_F(Mp3TagFile, SaveWithoutASuccessfulLoadIsRefusedBeforeAnyQuestion) {
    const auto expectRefusal = [this] {
        // Clears the boxes of the failed load, so that only those of the save are compared.
        boxes.Take();
        // The year, track and genre would each raise a box of their own, so a single failure box
        // proves that the refusal came first.
        EXPECT_EQ(file.SaveTag("T", "A", "L", "1", "C", "999", "Unknown"), kCannotWrite);
        EXPECT_THAT(boxes.Take(), ElementsAre(OpenFailure("")));
    };
    expectRefusal();

    const std::string prose(300, 'x');
    const fs::path letter = folder.Write("letter.mp3", prose);
    for (const fs::path& bad : {letter, folder.Path() / "missing.mp3"}) {
        const fs::path good = Loaded(Audio() + kOldTag);
        // A failed load must also forget the good file before it, or the save would go there.
        file.LoadFile(bad);
        expectRefusal();
        EXPECT_EQ(ReadFile(good), Audio() + kOldTag);
    }
    EXPECT_EQ(ReadFile(letter), prose);
}

TEST_F(Mp3TagFile, WriteThatFailsPartWayLeavesTheFileAsItWas) {
    for (const std::string& bytes : {Audio(), Audio() + kOldTag}) {
        const fs::path path = Loaded(bytes);
        TagResult result{};
        {
            // Only 50 of the tag's 128 bytes fit, whether it is appended or written over the old
            // one. The inner scope ends the limit before the file is checked.
            const FileSizeLimit limit(Audio().size() + 50);
            result = SaveNewTag();
        }
        EXPECT_EQ(result, kCannotWrite);
        EXPECT_THAT(boxes.Take(), ElementsAre(OpenFailure("")));
        EXPECT_EQ(ReadFile(path), bytes);
    }
}

TEST_F(Mp3TagFile, ReadOnlyFileIsLeftAloneAndAVanishedOneIsNotCreated) {
    const fs::path path = Loaded(Audio());
    fs::permissions(path, fs::perms(0444));
    {
        // Permission bits do not hold back root, hence the change of user around the save.
        const OrdinaryUser user;
        EXPECT_EQ(SaveNewTag(), kCannotWrite);
    }
    EXPECT_EQ(ReadFile(path), Audio());

    fs::remove(path);
    EXPECT_EQ(SaveNewTag(), kCannotWrite);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THAT(boxes.Take(), ElementsAre(OpenFailure(""), OpenFailure("")));
}

TEST_F(Mp3TagFile, HugeFileWithALongPathIsTaggedLikeAnyOther) {
    // 5 GiB does not fit in 32 bits, so a narrower size or offset would miss the end of the file.
    constexpr std::int64_t kSize = 5LL << 30;
    // The path runs past 400 bytes, and a lone 0xE9 is not valid UTF-8, so the name must be passed
    // on as raw bytes.
    const fs::path path = folder.Write(
        fs::path(std::string(200, 'd')) / (std::string(200, '\xE9') + ".mp3"), Audio());
    fs::resize_file(path, kSize);

    ASSERT_EQ(file.LoadFile(path), kSuccess);
    EXPECT_EQ(file.FileSize(), kSize);
    SaveNewTag();
    SaveNewTag();

    EXPECT_EQ(fs::file_size(path), kSize + 128);
    // Only the tail is read, to keep 5 GiB out of memory.
    std::string tail(128, '\0');
    std::ifstream(path).seekg(kSize).read(tail.data(), 128);
    EXPECT_EQ(tail, kNewTag);
}

}  // namespace
}  // namespace torvanel
