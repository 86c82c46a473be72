#include "records/Settings.h"

#include "platform/TRegistry.h"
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

}  // namespace

void ReadSettings(SettingsTarget& target) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    EnsureKeys(registry);
    if (!registry.OpenKey(Name(SettingsKey), true)) return;

    if (registry.ValueExists(Name(LeftValue)) && registry.ValueExists(Name(TopValue))) {
        target.SetLeft(registry.ReadInteger(Name(LeftValue)));
        target.SetTop(registry.ReadInteger(Name(TopValue)));
        target.SetOuterSize(StoredOuterWidth, StoredOuterHeight);
        target.PlaceAsDesigned();
    } else {
        target.PlaceDesktopCentred();
    }

    if (registry.ValueExists(Name(LastGameValue))) {
        target.SetGameName(registry.ReadString(Name(LastGameValue)));
    } else {
        target.SetGameName("Professional");
    }

    target.SetOption(Option::Clearing, ReadFlag(registry, ClearingValue));
    target.SetOption(Option::Mark, ReadFlag(registry, MarkValue));
    target.SetOption(Option::FlagProtection, ReadFlag(registry, FlagProtectionValue));
}

void WriteSettings(const ClosingSettings& settings) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(Name(SettingsKey), true)) return;
    // Together, so that two copies closing at once leave one copy's settings
    // rather than a mix of both.
    registry.WriteTogether([&] {
        registry.WriteInteger(Name(LeftValue), settings.left);
        registry.WriteInteger(Name(TopValue), settings.top);
        registry.WriteString(Name(LastGameValue), settings.gameName);
        registry.WriteBool(Name(ClearingValue), settings.clearing);
        registry.WriteBool(Name(MarkValue), settings.mark);
        registry.WriteBool(Name(FlagProtectionValue), settings.flagProtection);
    });
}

}  // namespace records
