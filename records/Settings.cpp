#include "records/Settings.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/store/TRegistry.h"
#include "records/StoreKeys.h"

namespace records {

namespace {

// The store takes its names as std::string; the constants are string_views.
std::string Name(std::string_view text) { return std::string(text); }

void EnsureKeys(platform::TRegistry& registry) {
    // CreateKey works below the key opened last, so a name created here lands
    // below the last key that did open (the root for the first row).
    for (const auto& key : KeysEnsuredAtStart) {
        if (!registry.OpenKey(Name(key.path), true)) registry.CreateKey(Name(key.name));
    }
}

bool ReadFlag(platform::TRegistry& registry, std::string_view value) {
    return registry.ValueExists(Name(value)) ? registry.ReadBool(Name(value)) : true;
}

// The first value the close means to write, or nothing.
std::optional<std::string_view> FirstToWrite(const SettledSettings& which) {
    if (which.position) return LeftValue;
    if (which.lastGame) return LastGameValue;
    if (which.clearing) return ClearingValue;
    if (which.mark) return MarkValue;
    if (which.flagProtection) return FlagProtectionValue;
    return std::nullopt;
}

}  // namespace

bool& SettledSettings::Of(Option option) {
    switch (option) {
        case Option::Clearing:
            return clearing;
        case Option::Mark:
            return mark;
        case Option::FlagProtection:
            break;
    }
    return flagProtection;
}

void ReadSettings(SettingsTarget& target) {
    SettledSettings ignored;
    ReadSettings(target, ignored);
}

void ReadSettings(SettingsTarget& target, SettledSettings& settled) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    EnsureKeys(registry);
    if (!registry.OpenKey(Name(SettingsKey), true)) return;

    // Each value is settled before its read: one that raises is unusable as
    // stored, and the close may put the window's own value in its place.
    settled.position = true;
    if (registry.ValueExists(Name(LeftValue)) && registry.ValueExists(Name(TopValue))) {
        target.SetLeft(registry.ReadInteger(Name(LeftValue)));
        target.SetTop(registry.ReadInteger(Name(TopValue)));
        target.SetOuterSize(StoredOuterWidth, StoredOuterHeight);
        target.PlaceAsDesigned();
    } else {
        target.PlaceDesktopCentred();
    }

    settled.lastGame = true;
    if (registry.ValueExists(Name(LastGameValue))) {
        target.SetGameName(registry.ReadString(Name(LastGameValue)));
    } else {
        target.SetGameName("Professional");
    }

    for (const auto& [option, value] : {std::pair{Option::Clearing, ClearingValue},
                                        std::pair{Option::Mark, MarkValue},
                                        std::pair{Option::FlagProtection, FlagProtectionValue}}) {
        settled.Of(option) = true;
        target.SetOption(option, ReadFlag(registry, value));
    }
}

void WriteSettings(const ClosingSettings& settings, const SettledSettings& which) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(Name(SettingsKey), true)) {
        // Nothing to write, nothing lost. Otherwise the player must learn
        // that the settings were not stored, as with a write that fails.
        const auto first = FirstToWrite(which);
        if (!first) return;
        throw platform::Error(platform::Phrase("Store", "Failed to set data for '%1'").With(std::string(*first)),
                              registry.LastTrouble().value_or(platform::StoreTrouble{
                                  registry.StoreFile().string(), platform::Phrase("Store", "the store could not be opened"),
                                  platform::StoreTrouble::Kind::Lasting}));
    }
    // Together, so that two copies closing at once leave one copy's settings
    // rather than a mix of both.
    registry.WriteTogether([&] {
        if (which.position) {
            registry.WriteInteger(Name(LeftValue), settings.left);
            registry.WriteInteger(Name(TopValue), settings.top);
        }
        if (which.lastGame) registry.WriteString(Name(LastGameValue), settings.gameName);
        if (which.clearing) registry.WriteBool(Name(ClearingValue), settings.clearing);
        if (which.mark) registry.WriteBool(Name(MarkValue), settings.mark);
        if (which.flagProtection) {
            registry.WriteBool(Name(FlagProtectionValue), settings.flagProtection);
        }
    });
}

}  // namespace records
