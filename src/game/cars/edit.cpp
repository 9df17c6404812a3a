#include "game/cars/edit.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/cars/car_model.h"
#include "game/core/numbers.h"
#include "game/saves/car_identity.h"
#include "game/saves/picture_names.h"

namespace vorsti {
namespace {

// What each rating adds to the price, by rating box (Moottori, Kansi,
// Kaasutin, Loota, Turbo, Cooler) and rating ("*" to "*****").
constexpr std::array<std::array<std::int32_t, kRatingGroups>, kRatingLevels> kRatingPrice = {{
    {{500, 500, 500, 500, 500, 500}},              // *
    {{3000, 2000, 2000, 2000, 3000, 3000}},        // **
    {{5000, 3000, 5000, 5000, 5000, 5000}},        // ***
    {{10000, 5000, 7000, 10000, 10000, 10000}},    // ****
    {{25000, 10000, 10000, 20000, 20000, 20000}},  // *****
}};

// The parts each rating adds to the edited car's offer lists, by rating box
// and rating; a rating offers its own and every lower rating's parts.
const std::array<std::array<std::vector<std::string_view>, kRatingGroups>, kRatingLevels>&
RatingOffers() {
    static const std::array<std::array<std::vector<std::string_view>, kRatingGroups>, kRatingLevels>
        table = {{
            {{
                // *
                {"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4"},
                {"vakio kansi"},
                {"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto"},
                {"vakio laatikko", "automaatti", "3-v", "4-v"},
                {"Japanilainen pikkuturbo"},
                {"Pieni cooler", "Normaali cooler"},
            }},
            {{
                // **
                {"1.8s-4", "2.0s-4", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6"},
                {"8-venttiilinen", "12-venttiilinen"},
                {"30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber"},
                {"4-v Getrac", "5-v"},
                {"Saksalainen turbo", "Katepillarin turbo"},
                {"Sports cooler"},
            }},
            {{
                // ***
                {"2.8s-6", "3.0s-6", "3.5s-6", "3.8s-6", "2.5v-6"},
                {"16-v twincam", "20-v twincam"},
                {"35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat"},
                {"5-v Getrac", "5-v Sports"},
                {"GM:n remmiahto"},
                {"Iso cooler"},
            }},
            {{
                // ****
                {"3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8"},
                {"24-v twincam", "32-v twincam"},
                {"2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku"},
                {"6-v"},
                {"Garret 1", "Twinturbo"},
                {"Rally cooler"},
            }},
            {{
                // *****
                {"5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"},
                {"40-v twincam", "48-v twincam"},
                {"1-piste ruisku", "2-piste ruisku", "4-piste ruisku"},
                {"6-v Rally"},
                {"Garretin twinturbo"},
                {"Tupla kisa Cooler"},
            }},
        }};
    return table;
}

std::string Text(std::string_view s) { return std::string(s); }

// The rating's level 0 … 4, or nothing for a box that holds no rating.
std::optional<int> Level(std::string_view rating) {
    if (rating.empty() || rating.size() > kRatingLevels) return std::nullopt;
    if (rating.find_first_not_of('*') != std::string_view::npos) return std::nullopt;
    return static_cast<int>(rating.size()) - 1;
}

std::int64_t Weight(const EditState& e) { return Int(NumberOr0(e.Paino)); }

void Price(EditState& e) { e.Hinta = FormatNumber(EditPrice(e)); }

// The .bmp files of the program folder.
std::vector<std::string> PictureFiles(const Folder& folder) { return folder.List("", ".bmp"); }

std::string PicturePathOf(const std::string& name) { return "/" + name; }

// Tells the player why a picture was not taken; false when it was.
bool Refused(Context& cx, CarPictureVerdict verdict, const std::string& name) {
    switch (verdict) {
        case CarPictureVerdict::Ok:
            return false;
        case CarPictureVerdict::Missing:
            cx.host.message(Text(kPictureMissing) + name);
            break;
        case CarPictureVerdict::NotPicture:
            cx.host.message(Text(kNotAPicture) + name);
            break;
        case CarPictureVerdict::TooLarge:
            cx.host.message(Text(kPictureTooLarge) + name);
            break;
    }
    return true;
}

// A picture file the player named, checked whole: its name, then the file.
bool PictureAccepted(Context& cx, const std::string& name, const PictureCodec& codec) {
    if (!SafePictureName(name)) {
        cx.host.message(Text(kBadPictureName));
        return false;
    }
    return !Refused(cx, CheckCarPictureFile(cx.folder, PicturePathOf(name), codec), name);
}

}  // namespace

std::string UnreadablePicture(std::string_view name) {
    return "Kuvaa " + Text(name) + " ei voitu lukea. Valitse toinen kuva.";
}

std::string NextRating(std::string_view rating) {
    const auto level = Level(rating);
    if (!level || *level + 1 >= kRatingLevels) return "*";
    return std::string(static_cast<std::size_t>(*level) + 2, '*');
}

std::int64_t EditPrice(const EditState& e) {
    std::int64_t price = 0;
    for (int group = 0; group < kRatingGroups; ++group)
        if (const auto level = Level(e.rating[group])) price += kRatingPrice[*level][group];
    return price + 6000 - 2 * Weight(e);
}

std::array<std::vector<std::string>, kRatingGroups> EditedCarOffers(const EditState& e) {
    std::array<std::vector<std::string>, kRatingGroups> lists;
    for (int group = 0; group < kRatingGroups; ++group) {
        const auto level = Level(e.rating[group]);
        for (int l = 0; level && l <= *level; ++l)
            for (std::string_view part : RatingOffers()[l][group]) {
                // No offer list holds a name twice.
                auto& list = lists[group];
                if (std::find(list.begin(), list.end(), part) == list.end())
                    list.emplace_back(part);
            }
    }
    return lists;
}

void OpenEdit(Context& cx) {
    EditState& e = cx.g.Edit;
    e.visible = true;
    e.File1 = PictureFiles(cx.folder);
    // The price is on show from the start: a car put on sale at once costs
    // what its ratings and weight are worth, not nothing.
    Price(e);
}

void StepRating(Context& cx, EditRating which) {
    EditState& e = cx.g.Edit;
    std::string& rating = e.rating[static_cast<std::size_t>(which)];
    rating = NextRating(rating);
    Price(e);
}

void ToggleVeto(Context& cx) {
    EditState& e = cx.g.Edit;
    e.Veto = e.Veto == "Etu" ? "Taka" : "Etu";
}

void StepPaino(Context& cx) {
    EditState& e = cx.g.Edit;
    std::int64_t weight = Weight(e) + 100;
    if (weight > kEditMaxWeight) weight = kEditMinWeight;
    e.Paino = FormatNumber(weight);
    Price(e);
}

void ChooseBody(Context& cx, const std::string& name, const PictureCodec& codec) {
    EditState& e = cx.g.Edit;
    if (!PictureAccepted(cx, name, codec)) return;
    e.Valittu3 = name;
    e.omaauto = PicturePathOf(name);
}

void PutEditedCarOnSale(Context& cx) {
    GameRecord& g = cx.g;
    // Without a body there would be nothing on sale, only the price.
    if (g.Edit.omaauto.empty()) {
        cx.host.message(Text(kNoBodyChosen));
        return;
    }
    g.Kauppa.Oma = g.Edit.omaauto;
    g.Kauppa.OmaTag = g.Edit.Hinta;
    g.Edit.visible = false;
    cx.host.message(Text(kPutOnSale));
}

void CloseEdit(Context& cx) { cx.g.Edit.visible = false; }

void EditInfo(Context& cx) { cx.host.message(Text(kEditInfo)); }

void ToggleEditoi(Context& cx) {
    EditoiState& p = cx.g.editoi;
    p.visible = !p.visible;
    if (p.visible) p.File1 = PictureFiles(cx.folder);
}

void CloseEditoi(Context& cx) { cx.g.editoi.visible = false; }

void EditoiInfo(Context& cx) { cx.host.message(Text(kEditoiInfo)); }

void SetPictureName(Context& cx, const std::string& text) { cx.g.editoi.valittu2 = text; }

void PreviewPicture(Context& cx, const std::string& name, const PictureCodec& codec) {
    EditoiState& p = cx.g.editoi;
    p.valittu2 = name;
    // A picture that cannot be taken is not left on show either: loading
    // would otherwise take the one shown before.
    p.autokuva.clear();
    p.unreadable.clear();
    if (PictureAccepted(cx, name, codec))
        p.autokuva = PicturePathOf(name);
    else
        p.unreadable = name;
}

void ExportCarPicture(Context& cx, const PictureCodec& codec) {
    GameRecord& g = cx.g;
    EditoiState& p = g.editoi;
    p.valittu2 += ".bmp";
    if (g.Vorsti.Auto.empty()) {
        cx.host.message(Text(kNoCarToExport));
        return;
    }
    const std::string name = p.valittu2;
    if (!SafePictureName(name)) {
        cx.host.message(Text(kBadPictureName));
        return;
    }
    const std::string source = CarPicturePath(g.Vorsti.Auto);
    const auto picture = ReadCappedFile(cx.folder, source, kMaxCarPictureBytes);
    if (!picture) {
        cx.host.message(Text(kPictureMissing) + source);
        return;
    }
    const auto bmp = codec.EncodeBmp(*picture);
    if (!bmp) {
        cx.host.message(Text(kNotAPicture) + source);
        return;
    }
    if (!cx.folder.WriteBytes(PicturePathOf(name), *bmp)) {
        cx.host.message(Text(kPictureNotWritten) + name + ".");
        return;
    }
    p.File1 = PictureFiles(cx.folder);
}

void ImportCarPicture(Context& cx, const PictureCodec& codec) {
    GameRecord& g = cx.g;
    const Picture picture = g.editoi.autokuva;
    if (picture.empty()) {
        const std::string& chosen = g.editoi.unreadable;
        cx.host.message(chosen.empty() ? Text(kNoPicturePreviewed) : UnreadablePicture(chosen));
        return;
    }
    // With no car there is nothing to give the picture to: a picture alone
    // would pass for a car with no parts.
    if (g.Vorsti.Auto.empty()) {
        cx.host.message(Text(kNoCarForPicture));
        return;
    }
    // The file is read again: it may have been changed since it was shown.
    const std::string name = picture.substr(1);
    if (Refused(cx, CheckCarPictureFile(cx.folder, picture, codec), name)) return;
    // Only the look changes: the car stays the model it is, at its value.
    std::string model = ModelOf(g, g.Vorsti.Auto);
    std::string value = model == "Oma" ? EditedCarValue(g, g.Vorsti.Auto) : std::string();
    SetCarModel(g, picture, std::move(model), std::move(value));
    g.Vorsti.Auto = picture;
    g.Kauppa.Auto = picture;
}

}  // namespace vorsti
