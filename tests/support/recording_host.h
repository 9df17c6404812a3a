#pragma once
// A host that records every call and answers message boxes from a script.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/host.h"

namespace vorsti::test {

struct ShownMessage {
    std::string text;
    std::string title;
    Buttons buttons;
    Icon icon = Icon::None;
};

class RecordingHost final : public Host {
public:
    // Answers for Yes/No questions, in order; when used up, `defaultAnswer`.
    std::deque<Answer> answers;
    Answer defaultAnswer = Answer::Yes;
    std::vector<ShownMessage> messages;
    // Runs while a box is "open", before it is answered: a screen test lets
    // the event loop run there as a real modal box would.
    std::function<void()> whileOpen;
    // Every call other than message, as "op(control,arg)".
    std::vector<std::string> calls;
    // Operations (by name, e.g. "soundInitialise") that fail.
    std::set<std::string> failing;
    // Files that exist for musicLoad/soundLoadSample (empty = all load).
    std::set<std::string> missingFiles;
    std::vector<std::string> openedDocuments;
    std::vector<std::string> startedPrograms;
    bool startSucceeds = true;
    bool openSucceeds = true;
    bool quitCalled = false;
    DisplaySwitch displayResult = DisplaySwitch::Done;
    DisplayMode mode{1920, 1080};  // the desktop's mode before any switch
    int displaySwitches = 0;
    int displayRestores = 0;
    DisplayMode restoredTo;

    Answer message(const std::string& text, const std::string& title, Buttons buttons,
                   Icon icon = Icon::None) override {
        messages.push_back({text, title, buttons, icon});
        if (whileOpen) whileOpen();
        if (buttons == Buttons::Ok) return Answer::Ok;
        if (answers.empty()) return defaultAnswer;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }

    bool soundInitialise(SoundControl c) override { return rec("soundInitialise", c, ""); }
    bool soundSetSlot(SoundControl c, int slot) override {
        return rec("soundSetSlot", c, std::to_string(slot));
    }
    bool soundLoadSample(SoundControl c, const std::string& path) override {
        return rec("soundLoadSample", c, path) && !missingFiles.count(path);
    }
    bool soundPlaySample(SoundControl c, bool loop) override {
        return rec("soundPlaySample", c, loop ? "loop" : "once");
    }
    bool soundStopSample(SoundControl c) override { return rec("soundStopSample", c, ""); }
    bool soundReleaseSample(SoundControl c) override { return rec("soundReleaseSample", c, ""); }
    bool soundSetFrequency(SoundControl c, int hz) override {
        return rec("soundSetFrequency", c, std::to_string(hz));
    }
    bool musicLoad(SoundControl c, const std::string& path) override {
        return rec("musicLoad", c, path) && !missingFiles.count(path);
    }
    bool musicPlay(SoundControl c) override { return rec("musicPlay", c, ""); }
    bool musicStop(SoundControl c) override { return rec("musicStop", c, ""); }
    bool musicReleaseOld(SoundControl c) override { return rec("musicReleaseOld", c, ""); }
    bool musicRelease(SoundControl c) override { return rec("musicRelease", c, ""); }

    bool openDocument(const std::string& path) override {
        openedDocuments.push_back(path);
        return openSucceeds;
    }
    bool startProgram(const std::string& path) override {
        startedPrograms.push_back(path);
        return startSucceeds;
    }
    void quit() override { quitCalled = true; }
    DisplayMode displayMode() override { return mode; }
    DisplaySwitch switchDisplay() override {
        ++displaySwitches;
        if (displayResult == DisplaySwitch::Done) mode = {800, 600};
        return displayResult;
    }
    void restoreDisplay(const DisplayMode& before) override {
        ++displayRestores;
        restoredTo = before;
        mode = before;
    }

    // Calls whose text starts with `prefix`.
    std::vector<std::string> callsStarting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    bool saw(const std::string& text) const {
        for (const auto& m : messages)
            if (m.text == text) return true;
        return false;
    }

private:
    bool rec(const std::string& op, SoundControl c, const std::string& arg) {
        static const char* names[] = {"Alku", "tie", "Anim"};
        calls.push_back(op + "(" + names[static_cast<int>(c)] + (arg.empty() ? "" : "," + arg) +
                        ")");
        return !failing.count(op);
    }
};

}  // namespace vorsti::test
