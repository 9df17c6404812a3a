#pragma once
// Where a widget puts ink: its own painting alone, without the window background, on a
// transparent image. Columns are in the widget's parent's coordinates.
#include <QImage>
#include <QWidget>
#include <utility>
#include <vector>

namespace vorsti::test {

// Runs of columns with ink, [first, last], split where at least `gap` columns are clear.
inline std::vector<std::pair<int, int>> InkRuns(QWidget* w, int gap) {
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    std::vector<std::pair<int, int>> runs;
    int clear = gap;
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < img.height() && !ink; ++y) ink = qAlpha(img.pixel(x, y)) > 100;
        const int at = w->x() + x;
        if (ink) {
            if (clear >= gap || runs.empty())
                runs.push_back({at, at});
            else
                runs.back().second = at;
            clear = 0;
        } else {
            ++clear;
        }
    }
    return runs;
}

}  // namespace vorsti::test
