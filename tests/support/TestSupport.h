// Shared test fixture: each test runs in a fresh game folder (System/, Interface/,
// Textures/, GameData/) with the working directory set to its System/ folder, the test
// clock at 0 (wall time 2001-01-01 00:00), the throwing assertion handler, an empty log
// history and call-stack text, no exit request and an empty configuration cache.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnOutputDevice.h"

class FVelpaneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game folder (absolute, ends without a slash) and its System/ folder.
    const std::string& GameDir() const { return Root; }
    std::string SystemDir() const { return Root + "/System"; }
    // Path of a file under the game folder; Rel uses '/' ("Interface/a.xml").
    std::string GamePath(const std::string& Rel) const { return Root + "/" + Rel; }

    // Writes a file under the game folder (folders are made as needed).
    void WriteGameFile(const std::string& Rel, const std::string& Utf8Text) const;
    void WriteGameBytes(const std::string& Rel, const std::vector<BYTE>& Bytes) const;
    // Reads a file under the game folder; empty when missing.
    std::string ReadGameFile(const std::string& Rel) const;
    std::vector<BYTE> ReadGameBytes(const std::string& Rel) const;
    bool GameFileExists(const std::string& Rel) const;

private:
    std::string Root;
    std::string SavedCwd;
    FAssertHandler SavedHandler = nullptr;
};
