#pragma once
// What a screen reader is told about the widgets. A label is heard as the
// text it shows and its tool tip as its description: Qt gives exactly that
// when the label has no fixed accessible name, and it also tells the reader
// whenever the text changes. So a label is never given a fixed name; a text
// box, slider or list is named by the caption label beside it (its buddy)
// and keeps its own text in the text interface; a picture that acts as a
// button is named by what it does or shows.
#include <QLabel>
#include <QString>
#include <QWidget>

namespace vorsti {

// Names `control` after the caption label that stands beside it.
void CaptionFor(QLabel* caption, QWidget* control);

// The name and the description the accessibility bus hands a reader.
QString SpokenName(QWidget* w);
QString SpokenDescription(QWidget* w);
// The text a reader gets from a text box's text interface.
QString SpokenText(QWidget* w);

}  // namespace vorsti
