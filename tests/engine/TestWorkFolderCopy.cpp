// The host's work copy of the content folder, made while a second party swaps the content
// folder's links: what it copies comes from the content folder only, however the swap falls.
#include <filesystem>
#include <fstream>
#include <string>

#include "TestRacer.h"
#include "TestSupport.h"
#include "WorkFolder.h"

namespace {

namespace fs = std::filesystem;

class FWorkFolderCopyTest : public FVelpaneTest {};

// A folder link of the content folder swapped between a folder inside it and one outside,
// and a file link swapped the same way, while the copy is made again and again: the outside
// files are never copied, the inside ones are.
TEST_F(FWorkFolderCopyTest, ALinkSwappedDuringTheCopyBringsNothingFromOutside) {
    WriteGameFile("game/Real/x.txt", "inside");
    WriteGameFile("game/System/y.txt", "inside");
    WriteGameFile("outside/x.txt", "secret");
    WriteGameFile("outside/y.txt", "secret");
    const std::string Game = GamePath("game"), Work = GamePath("work");
    fs::create_directory_symlink(Game + "/Real", Game + "/Shared");
    fs::create_symlink(Game + "/System/y.txt", Game + "/Alias.txt");
    INT Secret = 0, Inside = 0;
    {
        FTestRacer Swapper([&, bOut = false]() mutable {
            std::error_code Ec;
            fs::create_directory_symlink(bOut ? GamePath("outside") : Game + "/Real", Game + "/Shared.next", Ec);
            fs::rename(Game + "/Shared.next", Game + "/Shared", Ec);
            fs::create_symlink(bOut ? GamePath("outside/y.txt") : Game + "/System/y.txt", Game + "/Alias.next", Ec);
            fs::rename(Game + "/Alias.next", Game + "/Alias.txt", Ec);
            bOut = !bOut;
        });
        // Made until an outside file is seen in the copy, or 300 times. An entry that goes
        // while it is copied may fail the copy: only what lands in it counts here.
        for (INT Try = 0; Try < 300 && Secret == 0; Try++) {
            std::error_code Ec;
            fs::remove_all(Work, Ec);
            fs::create_directories(Work);
            int Skipped = 0;
            std::string Error;
            CopyContentFolder(Game, Work, Skipped, Error);
            for (const char* Copied : {"work/Shared/x.txt", "work/Alias.txt"}) {
                const std::string Text = ReadGameFile(Copied);
                Secret += Text == "secret";
                Inside += Text == "inside";
            }
        }
    }
    EXPECT_EQ(Secret, 0);
    EXPECT_GT(Inside, 0);
}

}  // namespace
