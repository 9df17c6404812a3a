// The background music modules the generator writes: four-channel ProTracker modules
// sharing one set of synthesised samples.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace media {

struct ModuleSample {
    std::string name;
    std::vector<std::int8_t> data;
    int loopStart = 0, loopLength = 0;  // bytes; 0 = no loop
    int volume = 64;
};

struct Module {
    QString file;  // relative to the game folder
    QByteArray bytes;
};

// The samples every module carries, in the order they are stored.
std::vector<ModuleSample> moduleSamples();
// Every module with the bytes written for it.
std::vector<Module> musicModules();

}  // namespace media
