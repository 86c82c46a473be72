#include "records/BestTimes.h"

#include <utility>

#include "platform/StrToInt.h"
#include "platform/TRegistry.h"
#include "records/StoreKeys.h"

namespace records {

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

}  // namespace

void RecordTime(const std::string& level, int seconds, NamePrompt& prompt) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(LevelKey(level), true)) return;

    const BestTimes stored = ReadPlaces(registry);
    std::array<Place, 6> entries;
    for (std::size_t i = 0; i < stored.size(); ++i) entries[i] = stored[i];
    entries[5] = Place{std::string(), std::to_string(seconds)};

    if (!(seconds < platform::StrToInt(entries[4].score))) {
        prompt.ShowMessage(ScoreTooLowMessage);
        return;
    }

    entries[5].name = prompt.InputBox(NamePromptCaption, NamePromptText,
                                      std::string(DefaultPlayerName));
    SortEntries(entries);

    // Together, so that two copies storing a win at once leave one whole
    // table rather than a mix of both.
    registry.WriteTogether([&] {
        for (std::size_t i = 0; i < stored.size(); ++i) {
            registry.WriteString(std::string(PlaceNameValues[i]), entries[i].name);
            registry.WriteString(std::string(PlaceScoreValues[i]), entries[i].score);
        }
    });
}

BestTimes ReadBestTimes(const std::string& level) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(LevelKey(level), true)) return BestTimes{};
    return ReadPlaces(registry);
}

}  // namespace records
