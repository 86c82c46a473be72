#pragma once
// Points the program's store at a fresh temporary file for as long as it
// lives, so that GUI tests never touch the player's own settings.

#include <QTemporaryDir>

#include <filesystem>
#include <optional>

#include "platform/store/TRegistry.h"

namespace testing_ui {

class PrivateStore {
public:
    PrivateStore() {
        platform::TRegistry::OverrideStoreFile(
            std::filesystem::path(dir_.path().toStdString()) / "registry.sqlite3");
    }
    ~PrivateStore() { platform::TRegistry::OverrideStoreFile(std::nullopt); }

    PrivateStore(const PrivateStore&) = delete;
    PrivateStore& operator=(const PrivateStore&) = delete;

private:
    QTemporaryDir dir_;
};

}  // namespace testing_ui
