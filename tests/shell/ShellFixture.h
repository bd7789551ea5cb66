#pragma once
// A kit of its own for each shell test, over a host that keeps its writes in memory and closes
// the message box in front at each pump, noting it; with no box its loop ends.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit/PegEventQueue.h"
#include "kit/PegHost.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"

class MemoryHost : public PegHost {
public:
    struct Box {
        std::u16string title;
        std::u16string text;
    };
    std::map<std::string, std::vector<uint8_t>> files;
    std::set<std::string> folders;
    std::vector<Box> boxes;
    bool failWrites = false;
    bool failFolders = false;
    std::function<void()> whileBoxOpen;  // what the operator does before closing a box
    PegLocalTime clock;

    bool Pump(bool) override {
        PegPresentationManager* manager = PegThing::Presentation();
        auto* box = manager ? dynamic_cast<PegMessageWindow*>(manager->First()) : nullptr;
        if (!box) return false;
        // The box is noted and closed, as by its OK button.
        boxes.push_back({box->Title(), box->Message()});
        if (whileBoxOpen) whileBoxOpen();
        manager->DestroyThing(box);
        return true;
    }
    void Present(const PegScreen&, const PegRectangle&) override {}
    PegPoint ClientSize() const override { return PegPoint(240, 320); }
    void SetClientSize(int, int) override {}
    void Sleep(unsigned) override {}
    PegLocalTime LocalTime() const override { return clock; }
    PegWriteResult WriteFile(const std::string& path, const uint8_t* bytes, size_t size) override {
        std::string folder = path.substr(0, path.rfind('/'));
        if (!folders.count(folder)) return PegWriteResult::NoFolder;
        if (failWrites) return PegWriteResult::Failed;
        files[path].assign(bytes, bytes + size);
        return PegWriteResult::Written;
    }
    bool CreateFolder(const std::string& path) override {
        if (failFolders) return false;
        folders.insert(path);
        return true;
    }
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetKitHost(&host);
        screen = std::make_unique<PegWinScreen>(&host, PegRectangle(0, 0, 239, 319));
        queue = std::make_unique<PegEventQueue>();
        manager = std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
        manager->SetHost(&host);
    }
    void TearDown() override {
        manager.reset();
        queue.reset();
        screen.reset();
        SetKitHost(nullptr);
    }

    MemoryHost host;
    std::unique_ptr<PegWinScreen> screen;
    std::unique_ptr<PegEventQueue> queue;
    std::unique_ptr<PegPresentationManager> manager;
};
