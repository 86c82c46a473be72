/*
 * Plays finished games against a level's table of five best times and checks both the dialogs
 * shown and the bytes left in the store. A time is first compared with the fifth place; then
 * either the player is told that it was too low, or a name is asked for, the table is put in order
 * and the places are written back one value after another. Tests fill the store through Seed, act
 * through RecordTime, ReadBestTimes or StoreKeptTime, and look at the result through a separate
 * raw connection. The last part follows a time whose write was refused: it is handed back to the
 * caller and placed later, in the table as it stands by then.
 */
#include "records/BestTimes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "StoreFixture.h"
#include "records/StoreKeys.h"

namespace {

using testsupport::Dword;
using testsupport::RawStore;
using testsupport::StoredValue;
using testsupport::Sz;
using Table = std::vector<std::pair<std::string, std::string>>;  // name, score per place

// Written out in full, whereas Seed builds its key with LevelKey; the two must name the same key,
// or Stored finds nothing of what was seeded.
const std::string kNovice = "Software\\Korvane-Hub\\Tarnhollow\\Novice";
// This and kTooLow have the exact form in which FakePrompt records a call, so comparing the lists
// checks the wording, the default name and the order of the dialogs at once.
const std::string kPrompt = "InputBox Stats|Enter your Name:|Anonymous";
const std::string kTooLow = "ShowMessage You`ve won this Game, but your Score was too low!";

// Answers the name prompt with a scripted text and records every dialog.
class FakePrompt : public records::NamePrompt {
public:
    // The default answer equals the default name, which is also what a cancelled dialog gives
    // back.
    explicit FakePrompt(std::string answer = "Anonymous") : answer_(std::move(answer)) {}
    std::string InputBox(const platform::Phrase& caption, const platform::Phrase& prompt,
                         const platform::Phrase& defaultName) override {
        calls.push_back("InputBox " + caption.English() + "|" + prompt.English() + "|" +
                        defaultName.English());
        return answer_;
    }
    void ShowMessage(const platform::Phrase& text) override {
        calls.push_back("ShowMessage " + text.English());
    }

    std::vector<std::string> calls;

private:
    std::string answer_;
};

class BestTimes : public RecordsStore {
protected:
    // Stores the places given, in order, as a previous win would have.
    void Seed(const Table& places, const std::string& level = "Novice") {
        // Opened without a path, so it uses the program's default store. That has to be the
        // fixture's file, because Stored reads from there.
        platform::TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(records::LevelKey(level), true));
        for (std::size_t i = 0; i < places.size(); ++i) {
            reg.WriteString(std::string(records::PlaceNameValues[i]), places[i].first);
            // Scores are stored as text, not as numbers, and go in unchecked, so a test can seed "
            // 30", "$20" or a text that is no number.
            reg.WriteString(std::string(records::PlaceScoreValues[i]), places[i].second);
        }
    }

    // The ten values as stored, with nothing filled in.
    Table Stored(const std::string& key = kNovice) {
        RawStore raw(file);
        Table table;
        for (std::size_t i = 0; i < 5; ++i) {
            const auto name = raw.Get(key, std::string(records::PlaceNameValues[i]));
            const auto score = raw.Get(key, std::string(records::PlaceScoreValues[i]));
            // Stops at the first place that lacks its name or its score, so a level without values
            // gives an empty table and a partly written one a shorter table.
            if (!name || !score) break;
            EXPECT_EQ(name->type, 1);
            EXPECT_EQ(score->type, 1);
            table.emplace_back(name->data, score->data);
        }
        return table;
    }

    // Stored gives the raw bytes, which include the zero that ends each text. Expected tables pass
    // through here to get the same ending.
    static Table AsStored(const Table& table) {
        Table stored;
        for (const auto& [name, score] : table) stored.emplace_back(Sz(name), Sz(score));
        return stored;
    }

    // The places as a player would see them, after ReadBestTimes has put in its defaults; Stored
    // shows them without.
    static Table Shown(const records::BestTimes& places) {
        Table table;
        for (const auto& place : places) table.emplace_back(place.name, place.score);
        return table;
    }
};

// The usual starting table. Its fifth score is 50, so 49 is the slowest time that still qualifies.
const Table kTens = {{"Ann", "10"}, {"Bob", "20"}, {"Cid", "30"}, {"Dee", "40"}, {"Eve", "50"}};

// With nothing stored, the four places below the new one are filled with the default name and
// 9999, and those defaults are written out too.
TEST_F(BestTimes, FirstWinStoresTheWholeTable) {
    FakePrompt prompt("Zoe");
    records::RecordTime("Novice", 30, prompt);
    EXPECT_EQ(prompt.calls, std::vector<std::string>{kPrompt});
    EXPECT_EQ(Stored(), AsStored({{"Zoe", "30"},
                                  {"Anonymous", "9999"},
                                  {"Anonymous", "9999"},
                                  {"Anonymous", "9999"},
                                  {"Anonymous", "9999"}}));
    EXPECT_EQ(RawStore(file).ValueNames(kNovice).size(), 10u);
}

// Bob had 20 first and stays ahead of the new 20; Eve, with 50, falls off the end.
TEST_F(BestTimes, ANewTimeGoesBelowAnEqualOneAndTheWorstIsDropped) {
    Seed(kTens);
    FakePrompt prompt("New");
    records::RecordTime("Novice", 20, prompt);
    EXPECT_EQ(Stored(), AsStored({{"Ann", "10"}, {"Bob", "20"}, {"New", "20"}, {"Cid", "30"},
                                  {"Dee", "40"}}));
}

TEST_F(BestTimes, ATimeNotBelowTheFifthIsTooLowAndChangesNothing) {
    Seed(kTens);
    // 50 equals the fifth score and is already too low: a time must be strictly below it.
    for (const int seconds : {50, 51, 100000}) {
        FakePrompt prompt;
        records::RecordTime("Novice", seconds, prompt);
        EXPECT_EQ(prompt.calls, std::vector<std::string>{kTooLow}) << seconds;
    }
    EXPECT_EQ(Stored(), AsStored(kTens));
}

TEST_F(BestTimes, TheDefaultFifthPlaceTakes9998ButNot9999) {
    FakePrompt tooSlow;
    records::RecordTime("Skilled", 9999, tooSlow);
    EXPECT_EQ(tooSlow.calls, std::vector<std::string>{kTooLow});
    // The refused time wrote no defaults either, so the next call starts from an empty level
    // again.
    EXPECT_TRUE(Stored("Software\\Korvane-Hub\\Tarnhollow\\Skilled").empty());

    FakePrompt justInTime("Pat");
    records::RecordTime("Skilled", 9998, justInTime);
    EXPECT_EQ(Stored("Software\\Korvane-Hub\\Tarnhollow\\Skilled").front(),
              std::make_pair(Sz("Pat"), Sz("9998")));
}

TEST_F(BestTimes, CancelStoresTheDefaultNameAndAnEmptiedNameStaysEmptyUntilTheNextWin) {
    Seed(kTens);
    FakePrompt cancelled;  // Cancel gives back the default text
    records::RecordTime("Novice", 5, cancelled);
    EXPECT_EQ(Stored().front(), std::make_pair(Sz("Anonymous"), Sz("5")));

    FakePrompt emptied("");
    records::RecordTime("Novice", 1, emptied);
    // After two wins the table is "" 1, Anonymous 5, Ann 10, Bob 20, Cid 30. The empty name is
    // stored as given, and the default replaces it only on reading.
    EXPECT_EQ(Stored().front(), std::make_pair(Sz(""), Sz("1")));
    EXPECT_EQ(records::ReadBestTimes("Novice").front().name, "Anonymous");

    // The next update reads the empty name as the default and writes that back.
    FakePrompt later("Kim");
    // The 3 goes between 1 and 5 and pushes out Cid. As the whole table is written back, the
    // default now takes the place of the empty name in the store as well.
    records::RecordTime("Novice", 3, later);
    EXPECT_EQ(Stored(), AsStored({{"Anonymous", "1"}, {"Kim", "3"}, {"Anonymous", "5"},
                                  {"Ann", "10"}, {"Bob", "20"}}));
}

TEST_F(BestTimes, TwoWinsInARowEachSeeTheTableAsLeft) {
    FakePrompt first("A");
    records::RecordTime("Godlike", 40, first);
    // Nothing is seeded here: the second win has to find the 40 that the first one stored in order
    // to go above it.
    FakePrompt second("B");
    records::RecordTime("Godlike", 35, second);
    const Table shown = Shown(records::ReadBestTimes("Godlike"));
    EXPECT_EQ(shown, (Table{{"B", "35"}, {"A", "40"}, {"Anonymous", "9999"},
                            {"Anonymous", "9999"}, {"Anonymous", "9999"}}));
}

TEST_F(BestTimes, AnUnorderedTableIsPutInOrderAtTheNextWin) {
    // The place stored fifth decides whether a time qualifies, even when it is not the worst: 25
    // is below 30 and gets in. Ordering the six then drops E with 50, and " 30" keeps its leading
    // space.
    Seed({{"E", "50"}, {"A", "10"}, {"D", "40"}, {"B", "20"}, {"C", " 30"}});
    FakePrompt prompt("N");
    records::RecordTime("Novice", 25, prompt);
    EXPECT_EQ(Stored(), AsStored({{"A", "10"}, {"B", "20"}, {"N", "25"}, {"C", " 30"},
                                  {"D", "40"}}));
}

TEST_F(BestTimes, ScoresAreComparedAsIntegersOfTheirText) {
    // "$20" is 32, so 31 qualifies; the text itself is kept.
    Seed({{"A", "9"}, {"B", "10"}, {"C", "11"}, {"D", "0x1F"}, {"E", "$20"}});
    FakePrompt prompt("N");
    records::RecordTime("Novice", 12, prompt);
    EXPECT_EQ(Stored(), AsStored({{"A", "9"}, {"B", "10"}, {"C", "11"}, {"N", "12"},
                                  {"D", "0x1F"}}));
}

struct BadScoreCase {
    const char* label;
    std::size_t place;  // 0-based place holding the bad score
    int seconds;
    std::vector<std::string> dialogs;
    std::string message;  // "" when no error
};

void PrintTo(const BadScoreCase& c, std::ostream* os) { *os << c.label; }

// Takes the fixture from BestTimes and adds only the parameter, so Seed and Stored work here as in
// the tests above.
class BadScoreText : public BestTimes, public ::testing::WithParamInterface<BadScoreCase> {};

TEST_P(BadScoreText, IsMetWhereTheComparisonsReachIt) {
    const BadScoreCase& c = GetParam();
    Table table = kTens;
    // The digit one followed by the letter O, which no integer format accepts.
    table[c.place].second = "1O";
    Seed(table);
    const Table before = Stored();

    FakePrompt prompt("N");
    EXPECT_EQ(ErrorOf([&] { records::RecordTime("Novice", c.seconds, prompt); }), c.message);
    EXPECT_EQ(prompt.calls, c.dialogs);
    // In each case the table stays as it was, because a bad score raises before the first value is
    // written.
    EXPECT_EQ(Stored(), before);
}

// Before the prompt only the fifth score is turned into a number, so a bad one there stops the win
// without a dialog. The others are met when the table is put in order, after the name was asked
// for; a time of 50 never gets that far and leaves the bad second score unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScoreText,
    ::testing::Values(
        BadScoreCase{"fifth_before_the_prompt", 4, 5, {}, "'1O' is not a valid integer value"},
        BadScoreCase{"second_after_the_prompt", 1, 5, {kPrompt}, "'1O' is not a valid integer value"},
        BadScoreCase{"first_after_the_prompt", 0, 45, {kPrompt}, "'1O' is not a valid integer value"},
        BadScoreCase{"unnoticed_when_too_low", 1, 50, {kTooLow}, ""}),
    [](const auto& info) { return std::string(info.param.label); });

class TableValueWrongKind : public BestTimes, public ::testing::WithParamInterface<int> {};

// Each of the ten values in turn stored as a number: both reads refuse it,
// before any dialog, and nothing is written.
TEST_P(TableValueWrongKind, EveryTableValueMustBeText) {
    const auto i = static_cast<std::size_t>(GetParam());
    // Even numbers choose a name and odd ones a score, two for each place: 0 is the first name, 1
    // the first score and 9 the fifth score.
    const std::string name = std::string(i % 2 ? records::PlaceScoreValues[i / 2]
                                               : records::PlaceNameValues[i / 2]);
    Seed(kTens);
    RawStore(file).Put(kNovice, name, 4, Dword(7));
    const std::string message = "Invalid data type for '" + name + "'";

    FakePrompt prompt("N");
    EXPECT_EQ(ErrorOf([&] { records::RecordTime("Novice", 1, prompt); }), message);
    EXPECT_TRUE(prompt.calls.empty());
    // A time of 1 would have taken the first place, so a changed p1s would betray a write. When
    // p1s is itself the value under test, it must still hold the number put there.
    EXPECT_EQ(RawStore(file).Get(kNovice, "p1s"), name == "p1s"
                                                      ? (StoredValue{4, Dword(7)})
                                                      : (StoredValue{1, Sz("10")}));
    EXPECT_EQ(ErrorOf([] { records::ReadBestTimes("Novice"); }), message);
}

INSTANTIATE_TEST_SUITE_P(TenValues, TableValueWrongKind, ::testing::Range(0, 10));

// Values are written place by place, name before score. The failure at p2s leaves the three before
// it in force and those after it untouched; nothing is rolled back.
TEST_F(BestTimes, AFailingWriteKeepsTheValuesBeforeIt) {
    Seed(kTens);
    FailWritesOf("p2s");
    FakePrompt prompt("N");
    EXPECT_EQ(ErrorOf([&] { records::RecordTime("Novice", 1, prompt); }),
              "Failed to set data for 'p2s'");
    RawStore raw(file);
    EXPECT_EQ(raw.Get(kNovice, "p1n"), (StoredValue{1, Sz("N")}));
    EXPECT_EQ(raw.Get(kNovice, "p1s"), (StoredValue{1, Sz("1")}));
    EXPECT_EQ(raw.Get(kNovice, "p2n"), (StoredValue{1, Sz("Ann")}));
    EXPECT_EQ(raw.Get(kNovice, "p2s"), (StoredValue{1, Sz("20")}));  // as before
    EXPECT_EQ(raw.Get(kNovice, "p3n"), (StoredValue{1, Sz("Cid")}));  // not reached
}

TEST_F(BestTimes, AStoreThatCannotBeOpenedMakesAWinPassSilently) {
    // RecordTime gives up before any dialog and raises nothing, so the player is not asked for a
    // name that could not be stored. Reading then gives five empty places, not the defaults of a
    // level without wins.
    MakeStoreUnusable();
    FakePrompt prompt;
    EXPECT_NO_THROW(records::RecordTime("Novice", 1, prompt));
    EXPECT_TRUE(prompt.calls.empty());
    EXPECT_EQ(Shown(records::ReadBestTimes("Novice")), Table(5, {"", ""}));
}

// Reading opens the level's key and creates it if needed, but the defaults exist only in the
// result and are not written.
TEST_F(BestTimes, ANeverWonLevelShowsDefaultsAndGetsItsKeyButNoValues) {
    EXPECT_EQ(Shown(records::ReadBestTimes("Professional")), Table(5, {"Anonymous", "9999"}));
    RawStore raw(file);
    EXPECT_EQ(raw.KeyPaths().back(), "Software\\Korvane-Hub\\Tarnhollow\\Professional");
    EXPECT_EQ(raw.Column("SELECT count(*) FROM reg_value"), std::vector<std::string>{"0"});
}

}  // namespace

namespace {

// A write may add a value or replace one, so FailWritesOf sets a trigger for each; both have to go
// before p1n can be written again.
void DropFailures(const std::filesystem::path& file) {
    RawStore raw(file);
    raw.Exec("DROP TRIGGER fail_INSERT");
    raw.Exec("DROP TRIGGER fail_UPDATE");
}

// A table that the retry will find, and the one it must leave after placing Kim's 25 in it.
struct KeptCase {
    const char* what;
    Table tableAtTheRetry;  // what another copy of the program left meanwhile
    Table expected;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.what; }

class KeptTime : public BestTimes, public ::testing::WithParamInterface<KeptCase> {};

// A write refused at the win keeps the entry; written again later, it goes
// to its place in the table as it stands then.
TEST_P(KeptTime, AFailedWriteKeepsTheEntryAndTheRetryPlacesItInTheTableAsItIsThen) {
    Seed(kTens);
    // p1n is the first value written, so refusing it means that nothing of the win reaches the
    // store.
    FailWritesOf("p1n");
    FakePrompt prompt("Kim");
    std::vector<records::KeptTime> kept;
    try {
        // With a list to put it in, the refused entry is handed back through kept, and the error
        // is still raised so that the caller can report it.
        records::RecordTime("Novice", 25, prompt, &kept);
        ADD_FAILURE() << "nothing raised";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'p1n'");
        EXPECT_NE(error.Detail().find("Store file: " + file.string()), std::string::npos);
        EXPECT_NE(error.Detail().find("Your time of 25 seconds on Novice is kept"), std::string::npos)
            << error.Detail();
    }
    // Has to end the test on failure, since kept[0] is used below.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Stored(), AsStored(kTens)) << "nothing written at the win";

    // Must come before Seed, which writes p1n itself and would meet the same refusal.
    DropFailures(file);
    Seed(GetParam().tableAtTheRetry);
    // Reads the table afresh and asks nothing, as the name is part of the entry. If the fifth
    // score is by now 5, then 25 no longer qualifies and the table stays as it is, without an
    // error.
    records::StoreKeptTime(kept[0]);
    EXPECT_EQ(Stored(), AsStored(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptTime,
    ::testing::Values(
        KeptCase{"table unchanged", kTens,
                 {{"Ann", "10"}, {"Bob", "20"}, {"Kim", "25"}, {"Cid", "30"}, {"Dee", "40"}}},
        KeptCase{"a better time came meanwhile",
                 {{"Ann", "10"}, {"Bob", "20"}, {"Xia", "22"}, {"Dee", "40"}, {"Eve", "50"}},
                 {{"Ann", "10"}, {"Bob", "20"}, {"Xia", "22"}, {"Kim", "25"}, {"Dee", "40"}}},
        KeptCase{"five better times came meanwhile",
                 {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}},
                 {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}}}),
    [](const auto& info) {
        std::string name = info.param.what;
        // googletest allows only letters, digits and underscores in the names of parameterised
        // tests, so the spaces of the description are replaced.
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

TEST_F(BestTimes, AKeptTimeThatCannotBeStoredAgainSaysSoWithTheCause) {
    MakeStoreUnusable();
    try {
        // Unlike RecordTime, which passes over a store that cannot be opened, this raises: the
        // player was already told that the time is kept, so its loss has to be reported.
        records::StoreKeptTime({"Novice", "Kim", 25});
        ADD_FAILURE() << "nothing raised";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'p1n'");
        EXPECT_NE(error.Detail().find("Cause: a part of the path is a file, not a folder."),
                  std::string::npos)
            << error.Detail();
        EXPECT_NE(error.Detail().find("Your time of 25 seconds on Novice is not stored."),
                  std::string::npos);
    }
}

}  // namespace
