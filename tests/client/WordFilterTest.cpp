// The word filter: matching with gaps, masking, loops that must end, both line endings, code
// points, and the packaged list.

#include <gtest/gtest.h>

#include <string>

#include "client/WordFilterModule.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

// Runs the word filter on short texts and checks both the verdict and the text written to the
// result. A filter needs a word list, from SetWords or loaded over some frames after Ready, before
// it can match. Matching tolerates a set number of foreign characters between the letters of a
// word, and masking replaces the whole matched span.
class WordFilterTest : public ClientFixture {};

TEST_F(WordFilterTest, MasksMatchesAsTheTableSays) {
    struct Case {
        const char* name;
        const char* words;
        const char* content;
        // How many other characters may stand between two neighbouring letters of a word. With 1,
        // "aXbc" matches "abc" and all four characters are masked, the X included; with 0 it does
        // not match.
        int deep;
        // Put in once per masked character, so "ba" over "ab" gives "baba". That again contains
        // "ab", so scanning must go on after the replacement or it would never end. The mask is
        // also stripped from list entries, and an entry left empty must match nothing.
        const char* mask;
        bool trim;
        bool matched;
        const char* result;
    } cases[] = {
        {"one gap allowed", "abc", "aXbc", 1, "*", false, true, "****"},
        {"adjacent only", "abc", "aXbc", 0, "*", false, false, "aXbc"},
        {"case ignored", "abc", "xABCx", 0, "*", false, true, "x***x"},
        {"twice in the text", "ab", "ab-ab", 0, "*", false, true, "**-**"},
        {"after a false start", "abc", "aXXabc", 0, "*", false, true, "aXX***"},
        {"gap too wide", "ab", "aXXb", 1, "*", false, false, "aXXb"},
        {"ends at the last character", "ab", "xa", 1, "*", false, false, "xa"},
        {"mask spelling the word", "ab", "ab", 0, "ba", false, true, "baba"},
        {"mask removed from the entry", "a*b", "ab", 0, "*", false, true, "**"},
        {"entry of only the mask", "*", "***", 0, "*", false, false, "***"},
        {"empty lines ignored", "\r\n\r\nab\r\n", "ab", 0, "#", false, true, "##"},
        {"LF list", "xy\nab", "ab xy", 0, "*", false, true, "** **"},
        {"code points", "\xe5\x82\xbb\xe9\x80\xbc", "\xe4\xbd\xa0\xe5\x82\xbb\xe9\x80\xbc", 0,
         "*", false, true, "\xe4\xbd\xa0**"},
        {"multi-byte mask", "ab", "ab", 0, "\xe2\x96\xa0", false, true,
         "\xe2\x96\xa0\xe2\x96\xa0"},
        {"trimmed", "zz", "  ok \t", 0, "*", true, false, "ok"},
    };
    for (const Case& c : cases) {
        WordFilterModule filter;
        filter.SetWords(c.words);
        std::string result;
        EXPECT_EQ(filter.Filter(c.content, result, c.deep, false, c.trim, c.mask), c.matched)
            << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }
}

TEST_F(WordFilterTest, CheckOnlyAnswersAtTheFirstMatchAndChangesNothing) {
    WordFilterModule filter;
    filter.SetWords("bad\r\nword");
    std::string result;
    // The fourth argument asks for a verdict only: the result receives the text as it was, with
    // "bad" unmasked.
    EXPECT_TRUE(filter.Filter("a bad word", result, 1, true));
    EXPECT_EQ(result, "a bad word");
    EXPECT_FALSE(filter.Filter("fine", result, 1, true));
}

TEST_F(WordFilterTest, WithoutAListOrAMaskNothingIsFiltered) {
    WordFilterModule filter;
    std::string result;
    EXPECT_FALSE(filter.Filter("  bad  ", result, 1, false, true));
    EXPECT_EQ(result, "bad");  // trimmed all the same

    filter.SetWords("bad");
    // The word is on the list, yet an empty mask makes the filter report no match and leave the
    // text alone.
    EXPECT_FALSE(filter.Filter("bad", result, 1, false, false, ""));
    EXPECT_EQ(result, "bad");
    EXPECT_TRUE(Logged("[WordFilter]"));
}

TEST_F(WordFilterTest, ThePackagedListLoadsWhenTheClientIsReady) {
    WordFilterModule filter;
    filter.Ready();
    // Loading finishes over later frames. The limit of ten keeps a failed load from hanging the
    // test, and the assertion after the loop reports it.
    for (int i = 0; i < 10 && !filter.IsLoaded(); ++i) Step();
    ASSERT_TRUE(filter.IsLoaded());
    std::string result;
    EXPECT_TRUE(filter.Filter("oh shit", result));
    EXPECT_EQ(result, "oh ****");
    // The non-ASCII text from the table matches the packaged list too.
    EXPECT_TRUE(filter.Filter("\xe4\xbd\xa0\xe5\x82\xbb\xe9\x80\xbc", result));
}

}  // namespace
}  // namespace gameclient::testing
