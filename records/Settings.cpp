#include "records/Settings.h"

#include "platform/TRegistry.h"
#include "records/StoreKeys.h"

namespace records {

namespace {

std::string S(std::string_view text) { return std::string(text); }

void EnsureKeys(platform::TRegistry& registry) {
    // CreateKey works below the key opened last, so a name created here lands
    // below the last key that did open (the root for the first row).
    for (const auto& key : KeysEnsuredAtStart) {
        if (!registry.OpenKey(S(key.path), true)) registry.CreateKey(S(key.name));
    }
}

bool ReadFlag(platform::TRegistry& registry, std::string_view value) {
    return registry.ValueExists(S(value)) ? registry.ReadBool(S(value)) : true;
}

}  // namespace

void ReadSettings(SettingsTarget& target) {
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    EnsureKeys(registry);
    if (!registry.OpenKey(S(SettingsKey), true)) return;

    if (registry.ValueExists(S(LeftValue)) && registry.ValueExists(S(TopValue))) {
        target.SetLeft(registry.ReadInteger(S(LeftValue)));
        target.SetTop(registry.ReadInteger(S(TopValue)));
        target.SetOuterSize(StoredOuterWidth, StoredOuterHeight);
        target.PlaceAsDesigned();
    } else {
        target.PlaceDesktopCentred();
    }

    if (registry.ValueExists(S(LastGameValue))) {
        target.SetGameName(registry.ReadString(S(LastGameValue)));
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
    if (!registry.OpenKey(S(SettingsKey), true)) return;
    registry.WriteInteger(S(LeftValue), settings.left);
    registry.WriteInteger(S(TopValue), settings.top);
    registry.WriteString(S(LastGameValue), settings.gameName);
    registry.WriteBool(S(ClearingValue), settings.clearing);
    registry.WriteBool(S(MarkValue), settings.mark);
    registry.WriteBool(S(FlagProtectionValue), settings.flagProtection);
}

}  // namespace records
