#pragma once
// Start-up of a Qt program of the game: the program folder, the fonts and
// the Finnish texts of the standard dialogs, and the sound device.
#include <QApplication>
#include <QFont>
#include <filesystem>
#include <memory>

namespace vorsti {

class AudioControl;

std::filesystem::path ProgramFolder();
// The fonts and translations are read from `programFolder`, the program's
// own folder when empty.
void SetUpApplication(QApplication& app, const QString& programFolder = QString());
// The letter the screens are laid out for.
QFont GameFont();
std::unique_ptr<AudioControl> MakeAudioControl();

}  // namespace vorsti
