#pragma once
// What a screen reader is told about the widgets. A label is heard as the
// text it shows and its tool tip as its description: Qt gives exactly that
// when the label has no fixed accessible name, and it also tells the reader
// whenever the text changes. So a label is never given a fixed name; a text
// box, slider or list is named by the caption label beside it (its buddy)
// and keeps its own text in the text interface; a picture that acts as a
// button is named by what it does or shows.
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <functional>

namespace vorsti {

// Gives the game's lists their own accessible interfaces: a row is heard
// as showing only while its list is, and a reader's choice of a row is the
// click a player makes, run once the reader's call has returned. Once for
// the program, before the first list is asked for.
void InstallGameAccessibility();

// Runs `changed` with each new text of `box` that is not the screen's own
// refresh (which blocks the box's signals): at once when typed, and once the
// event has returned when set any other way, as a screen reader sets it
// through the text interface; so the reader never waits on a message the
// change brings. `context` ends the connection with it.
void OnTextChange(QLineEdit* box, QObject* context, std::function<void(const QString&)> changed);

// Names `control` after the caption label that stands beside it.
void CaptionFor(QLabel* caption, QWidget* control);

// The name and the description the accessibility bus hands a reader.
QString SpokenName(QWidget* w);
QString SpokenDescription(QWidget* w);
// The text a reader gets from a text box's text interface.
QString SpokenText(QWidget* w);

}  // namespace vorsti
