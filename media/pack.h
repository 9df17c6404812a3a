// The media pack generator: shared helpers for writing files and drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace media {

constexpr double kPi = 3.14159265358979323846;

// Where the pack goes; relative names use "/" and may hold ä/ö (UTF-8 on disk).
class Pack {
public:
    explicit Pack(QString root) : root_(std::move(root)) {}
    QString path(const QString& relative) const;
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    // Settings the player changes: written only where there is none yet.
    void writeBytesIfMissing(const QString& relative, const QByteArray& bytes) const;
    void writeJpg(const QString& relative, const QImage& image) const;
    void writePng(const QString& relative, const QImage& image) const;
    void makeFolder(const QString& relative) const;
    // Removes the folder only if it exists under exactly that name and holds nothing.
    void removeEmptyFolder(const QString& relative) const;

private:
    QString root_;
};

// Small deterministic generator so that every build draws the same pictures.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % std::uint32_t(n)); }

private:
    std::uint32_t state_;
};

std::uint32_t hashOf(const QString& text);

QFont sansFont(double pixelSize, bool bold = false, bool italic = false);
QFont serifFont(double pixelSize, bool bold = false, bool italic = false);
QImage blankImage(int w, int h, QColor fill = Qt::transparent);

using Job = std::function<void(const Pack&)>;

// Each adds its jobs; jobs run on worker threads and write disjoint files.
void addScreenJobs(std::vector<Job>& jobs);
void addVehicleJobs(std::vector<Job>& jobs);
void addSpriteJobs(std::vector<Job>& jobs);
void addSoundJobs(std::vector<Job>& jobs);
void addMusicJobs(std::vector<Job>& jobs);
void addTextJobs(std::vector<Job>& jobs, const QString& manualSource);

// The game's icon for the desktop, as <dir>/hicolor/<n>x<n>/apps/vorsti.png for n = 48,
// 128 and 256.
bool writeIcons(const QString& dir);

// Tiles every picture of the pack at its own size into one sheet.
bool writeContactSheet(const QString& gameDir, const QString& outFile);

// The software centres' screenshot of the hub, as <dir>/vorsti-hub.png, drawn from the
// pictures already in the game folder.
bool writeScreenshots(const QString& gameDir, const QString& dir);

}  // namespace media
