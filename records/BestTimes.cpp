#include "records/BestTimes.h"

#include <utility>

#include "platform/StrToInt.h"
#include "platform/store/TRegistry.h"
#include "records/LevelTitles.h"
#include "records/StoreKeys.h"

namespace records {

using platform::CountedPhrase;
using platform::Phrase;

Phrase NamePromptCaption() { return Phrase("BestTimes", "Stats"); }
Phrase NamePromptText() { return Phrase("BestTimes", "Enter your Name:"); }
Phrase ScoreTooLowMessage() {
    return Phrase("BestTimes", "You`ve won this Game, but your Score was too low!");
}
Phrase DefaultPlayerTitle() { return Phrase("BestTimes", "Anonymous"); }

namespace {

// Reads the five places of the open key, each empty text replaced by its
// default as soon as it is read.
BestTimes ReadPlaces(platform::TRegistry& registry) {
    BestTimes places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i].name = registry.ReadString(std::string(PlaceNameValues[i]));
        if (places[i].name.empty()) places[i].name = DefaultPlayerName;
        places[i].score = registry.ReadString(std::string(PlaceScoreValues[i]));
        if (places[i].score.empty()) places[i].score = DefaultScore;
    }
    return places;
}

// Eight full passes of neighbour swaps over the six entries. Each comparison
// converts the lower entry's score first, then the upper one's, so with two
// bad scores in a pair the lower one is the one reported.
void SortEntries(std::array<Place, 6>& entries) {
    for (int pass = 0; pass < 8; ++pass) {
        for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
            const int lower = platform::StrToInt(entries[i + 1].score);
            const int upper = platform::StrToInt(entries[i].score);
            if (lower < upper) std::swap(entries[i], entries[i + 1]);
        }
    }
}

// The five stored places and, sixth, the new time without a name yet.
std::array<Place, 6> Entries(const BestTimes& stored, int seconds) {
    std::array<Place, 6> entries;
    for (std::size_t i = 0; i < stored.size(); ++i) entries[i] = stored[i];
    entries[5] = Place{std::string(), std::to_string(seconds)};
    return entries;
}

bool Qualifies(const std::array<Place, 6>& entries, int seconds) {
    return seconds < platform::StrToInt(entries[4].score);
}

// Writes the first five entries back. Together, so that two copies storing
// a win at once leave one whole table rather than a mix of both.
void WriteTable(platform::TRegistry& registry, const std::array<Place, 6>& entries) {
    registry.WriteTogether([&] {
        for (std::size_t i = 0; i < PlaceNameValues.size(); ++i) {
            registry.WriteString(std::string(PlaceNameValues[i]), entries[i].name);
            registry.WriteString(std::string(PlaceScoreValues[i]), entries[i].score);
        }
    });
}


}  // namespace

void RecordTime(const std::string& level, int seconds, NamePrompt& prompt,
                std::vector<KeptTime>* kept) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(LevelKey(level), true)) return;

    std::array<Place, 6> entries = Entries(ReadPlaces(registry), seconds);
    if (!Qualifies(entries, seconds)) {
        prompt.ShowMessage(ScoreTooLowMessage());
        return;
    }

    entries[5].name = prompt.InputBox(NamePromptCaption(), NamePromptText(), DefaultPlayerTitle());
    const KeptTime entry{level, entries[5].name, seconds};
    SortEntries(entries);
    try {
        WriteTable(registry, entries);
    } catch (platform::Error& error) {
        // Another program holding the store, or a disk that fills, may pass:
        // the time waits to be stored again rather than being lost.
        if (kept == nullptr) throw;
        kept->push_back(entry);
        error.AddNote(CountedPhrase("BestTimes",
                                    "Your time of %n second(s) on %1 is kept: Tarnhollow "
                                    "stores it when it closes.")
                          .With(LevelTitle(entry.level))
                          .Counting(entry.seconds));
        throw;
    }
}

void StoreKeptTime(const KeptTime& entry) {
    try {
        platform::TRegistry registry;
        registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
        if (!registry.OpenKey(LevelKey(entry.level), true)) {
            throw platform::Error(
                platform::Phrase("Store", "Failed to set data for '%1'").With(std::string(PlaceNameValues[0])),
                registry.LastTrouble().value_or(platform::StoreTrouble{
                    registry.StoreFile().string(), platform::Phrase("Store", "the store could not be opened"),
                    platform::StoreTrouble::Kind::Lasting}));
        }
        std::array<Place, 6> entries = Entries(ReadPlaces(registry), entry.seconds);
        if (!Qualifies(entries, entry.seconds)) return;
        entries[5].name = entry.name;
        SortEntries(entries);
        WriteTable(registry, entries);
    } catch (platform::Error& error) {
        error.AddNote(CountedPhrase("BestTimes", "Your time of %n second(s) on %1 is not stored.")
                          .With(LevelTitle(entry.level))
                          .Counting(entry.seconds));
        throw;
    }
}

BestTimes ReadBestTimes(const std::string& level) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(LevelKey(level), true)) return BestTimes{};
    return ReadPlaces(registry);
}

}  // namespace records
