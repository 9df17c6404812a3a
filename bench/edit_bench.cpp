// The own car's bitmaps: a body chosen in the editor (the file checked from
// its header and decoded whole) at a car's size and at the largest the game
// takes, and the car's picture saved as a bitmap through the atomic writer.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <string>

#include "bmp_bytes.h"
#include "game/cars/edit.h"
#include "platform/qt_picture_codec.h"
#include "recording_host.h"
#include "scripted_random.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

void BM_ChooseBody(benchmark::State& state) {
    const int side = int(state.range(0));
    test::TempFolder dir;
    dir.write("kori.bmp", test::BmpBytes(side, side));
    const Folder folder(dir.path());
    GameRecord g;
    test::ScriptedRandom random;
    test::RecordingHost host;
    Context cx{g, random, host, folder};
    const QtPictureCodec codec;
    for (auto _ : state) {
        g.Edit.omaauto.clear();
        ChooseBody(cx, "kori.bmp", codec);
    }
    if (g.Edit.omaauto != "/kori.bmp") state.SkipWithError("the body was refused");
}
// A car's size, and the largest square within 4 MB at 24 bits a pixel.
BENCHMARK(BM_ChooseBody)->Arg(200)->Arg(1180)->Unit(benchmark::kMicrosecond);

void BM_ExportCarPicture(benchmark::State& state) {
    test::TempFolder dir;
    QImage car(200, 120, QImage::Format_ARGB32);
    car.fill(Qt::transparent);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    car.save(&buffer, "PNG");
    dir.write("kuvat/autot/Picture2.png", std::string(png.constData(), std::size_t(png.size())));
    const Folder folder(dir.path());
    GameRecord g;
    test::ScriptedRandom random;
    test::RecordingHost host;
    Context cx{g, random, host, folder};
    const QtPictureCodec codec;
    g.Vorsti.Auto = "Picture2";
    for (auto _ : state) {
        g.editoi.valittu2 = "oma";
        ExportCarPicture(cx, codec);
    }
    if (!host.messages.empty()) state.SkipWithError(host.messages[0].text.c_str());
}
BENCHMARK(BM_ExportCarPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsti
