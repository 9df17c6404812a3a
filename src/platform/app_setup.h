#pragma once
// Start-up of a Qt program of the game: the program folder, the fonts and
// the Finnish texts of the standard dialogs, and the sound device.
#include <QApplication>
#include <filesystem>
#include <memory>

namespace vorsti {

class AudioControl;

std::filesystem::path ProgramFolder();
void SetUpApplication(QApplication& app);
std::unique_ptr<AudioControl> MakeAudioControl();

}  // namespace vorsti
