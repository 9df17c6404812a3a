// Writes the default media pack into the game folder.
// Usage: vorsti_media <game folder> <manual source> [--sheet <contact sheet png>]
//        [--icons <folder for the desktop icons>] [--screenshots <folder>]
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "pack.h"

// Builds a list of jobs that make the pack's files and runs them on several threads that share one
// counter and one error list. The fonts are loaded before any job runs, and the contact sheet,
// icons and screenshots are made only after every job has succeeded. Exit code 2 means missing
// arguments, 1 a failure in any step.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: vorsti_media <game folder> <manual.htm> [--sheet <file.png>] "
                     "[--icons <folder>] [--screenshots <folder>]\n");
        return 2;
    }
    // The same font files every build, whatever the system would pick.
    for (const char* name :
         {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationSans-Italic",
          "LiberationSans-BoldItalic", "LiberationSerif-Regular", "LiberationSerif-Bold",
          "LiberationSerif-Italic", "LiberationSerif-BoldItalic"}) {
        const QString file = QString(VORSTI_FONT_DIR) + "/" + name + ".ttf";
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "vorsti_media: cannot load font %s\n", qPrintable(file));
            return 1;
        }
    }

    const QString gameDir = QDir(args[1]).absolutePath();
    std::vector<media::Job> jobs;
    media::addScreenJobs(jobs);
    media::addVehicleJobs(jobs);
    media::addSpriteJobs(jobs);
    media::addSoundJobs(jobs);
    media::addMusicJobs(jobs);
    media::addTextJobs(jobs, args[2]);

    const media::Pack pack(gameDir);
    // Index of the next unclaimed job. The atomic next++ hands each index to one thread only, so
    // the job list needs no lock, as long as it no longer changes once the workers start.
    std::atomic<std::size_t> next{0};
    std::mutex errorLock;
    QStringList errors;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // An exception leaving a thread's function would end the whole program; caught here,
            // it costs one job and the worker goes on to the next.
            try {
                jobs[i](pack);
            } catch (const std::exception& e) {
                std::lock_guard lock(errorLock);
                errors << QString::fromUtf8(e.what());
            }
        }
    };
    // Painting on QImage, text included, is safe off the GUI thread.
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    // Counts from 1 because the main thread works too: with 8 threads, 7 are started here.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // After the joins no worker is left, so errors is read below without the lock.
    for (auto& t : pool) t.join();

    for (const QString& e : errors) std::fprintf(stderr, "vorsti_media: %s\n", qPrintable(e));
    if (!errors.isEmpty()) return 1;

    const int sheet = args.indexOf("--sheet");
    // indexOf gives -1 for an absent option, and a last argument without a value after it is
    // ignored.
    if (sheet > 0 && sheet + 1 < args.size() &&
        !media::writeContactSheet(gameDir, args[sheet + 1])) {
        std::fprintf(stderr, "vorsti_media: cannot write the contact sheet\n");
        return 1;
    }
    const int icons = args.indexOf("--icons");
    if (icons > 0 && icons + 1 < args.size() && !media::writeIcons(args[icons + 1])) {
        std::fprintf(stderr, "vorsti_media: cannot write the icons\n");
        return 1;
    }
    const int shots = args.indexOf("--screenshots");
    if (shots > 0 && shots + 1 < args.size() &&
        !media::writeScreenshots(gameDir, args[shots + 1])) {
        std::fprintf(stderr, "vorsti_media: cannot write the screenshots\n");
        return 1;
    }
    return 0;
}
