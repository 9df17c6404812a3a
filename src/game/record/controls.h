#pragma once
// Small value types for the control properties the game keeps as state.
#include <string>

namespace vorsti {

// A check box whose value and availability are game state.
struct CheckBox {
    int value = 0;  // 0 not ticked, 1 ticked
    bool enabled = true;
};

// A picture box that counts as won or done when its tag is "1".
struct TaggedPicture {
    bool visible = false;
    std::string tag = "0";
    bool won() const { return tag == "1"; }
    void set(bool shown, const std::string& newTag) {
        visible = shown;
        tag = newTag;
    }
};

// Pictures are named by their path in the program folder ("/kuvat/tie.jpg"),
// or for vehicles by their dealership key ("Picture42"). Empty is the empty
// picture.
using Picture = std::string;

}  // namespace vorsti

namespace vorsti {

// What every screen keeps: whether it is up, and its background picture
// (empty until the loading sequence or the screen itself loads it).
struct ScreenState {
    bool visible = false;
    Picture background;
    bool operator==(const ScreenState&) const = default;
};

}  // namespace vorsti
