// A second party changing the file system while the code under test works in it: FTestRacer
// runs a step again and again on a thread of its own for as long as it lives.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

class FTestRacer {
public:
    explicit FTestRacer(std::function<void()> InStep) : Step(std::move(InStep)), Thread([this] {
        while (!bStop.load()) Step();
    }) {}
    ~FTestRacer() {
        bStop = true;
        Thread.join();
    }
    FTestRacer(const FTestRacer&) = delete;
    FTestRacer& operator=(const FTestRacer&) = delete;

private:
    std::function<void()> Step;
    std::atomic<bool> bStop{false};
    std::thread Thread;  // last: it starts once the others are made
};
