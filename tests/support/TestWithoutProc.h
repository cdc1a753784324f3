// A part of a test that runs where /proc is missing, as in a container or a chroot without it:
// the part runs in a child process with a mount namespace of its own, /proc unmounted in it (the
// rest of the machine keeps its /proc). Making the namespace takes CAP_SYS_ADMIN (root); where it
// cannot be made, the test is skipped with the reason:
//
//     const FWithoutProc Run = RunWithoutProc([&] { return ...; });
//     if (!Run.bRan) GTEST_SKIP() << Run.Report;
//     EXPECT_EQ(Run.Report, "");
#pragma once

#include <functional>
#include <string>

struct FWithoutProc {
    bool bRan = false;   // whether the body ran without /proc; when not, Report says why
    std::string Report;  // what the body reported, and how the child ended when it did not end well
};

// Runs Body in a forked child without /proc and gives back what it returned: "" when all went as
// it expected, otherwise what did not. The child has only the calling thread: call this while the
// test runs no thread of its own. The body reports through its result alone (an assertion made in
// the child would not reach the test).
FWithoutProc RunWithoutProc(const std::function<std::string()>& Body);
