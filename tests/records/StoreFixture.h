#pragma once
// A fresh store in a temporary folder for each test; every store object that
// the records code makes goes there.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/Error.h"
#include "platform/store/TRegistry.h"
#include "support/ErrorOf.h"
#include "support/RawStore.h"

class RecordsStore : public ::testing::Test {
protected:
    void SetUp() override { platform::TRegistry::OverrideStoreFile(file); }
    void TearDown() override { platform::TRegistry::OverrideStoreFile(std::nullopt); }

    // Points the records code at a store that cannot be opened: its folder
    // would have to be made below a regular file.
    void MakeStoreUnusable() {
        std::ofstream(dir / "plain") << "x";
        platform::TRegistry::OverrideStoreFile(dir / "plain" / "registry.sqlite3");
    }

    // Makes every write of the value `name` fail, as a full disk or a broken
    // store would.
    void FailWritesOf(const std::string& name) {
        testsupport::RawStore raw(file);
        for (const char* event : {"INSERT", "UPDATE"}) {
            raw.Exec(std::string("CREATE TRIGGER fail_") + event + " BEFORE " + event +
                     " ON reg_value WHEN NEW.name = '" + name +
                     "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        }
    }

    testsupport::TempDir dir;
    std::filesystem::path file = dir / "tarnhollow" / "registry.sqlite3";
};

using testsupport::ErrorOf;
