#include "game/shell/asetukset.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "game/cars/car_model.h"
#include "game/cars/edit.h"
#include "game/cars/vehicle_catalogue.h"
#include "game/core/codepage.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/sound.h"
#include "game/money/spon.h"
#include "game/racing/opponents.h"
#include "game/racing/pitka.h"
#include "game/racing/season.h"
#include "game/shell/alku.h"
#include "game/shell/display.h"
#include "game/shell/hidden_phrases.h"

namespace vorsti {

const std::string kOpenProblem =
    "Tilanteen avaamisessa tapahtui virhe!\n\nPeli havaitsi, että tallennettu tilanne sisältää "
    "virheellistä dataa.\nTarkasta, että pelin versionumero vastaa tallenteen versionumeroa.\nJos "
    "olet editoinut tilannetta, palauta se ennalleen.\n\nJos ongelma jatkuu, ota yhteyttä pelin "
    "tekijään.";

namespace {

constexpr int kClickSound = 1;
constexpr int kBrowseSound = 2;

struct CodedCar {
    int code;
    std::string_view key;
};

// Car codes in code order; `Mopo` and `Picture66` have two codes each. The
// last is our own: the edited car and every other car without a code.
constexpr std::array<CodedCar, 108> kCarCodes = {{
    {1, "Mopo"}, {2, "Picture38"}, {3, "Picture39"}, {4, "Picture71"}, {5, "Picture46"},
    {6, "Picture47"}, {7, "Picture52"}, {8, "Picture61"}, {9, "Picture94"}, {10, "Picture87"},
    {11, "Picture91"}, {12, "Picture89"}, {13, "Picture86"}, {14, "Picture1"}, {15, "Picture2"},
    {16, "Picture3"}, {17, "Picture4"}, {18, "Picture5"}, {19, "Picture6"}, {20, "Picture7"},
    {21, "Picture8"}, {22, "Picture9"}, {23, "Picture10"}, {24, "Picture11"}, {25, "Picture12"},
    {26, "Picture13"}, {27, "Picture14"}, {28, "Picture15"}, {29, "Picture16"}, {30, "Picture17"},
    {31, "Picture18"}, {32, "Picture19"}, {33, "Picture20"}, {34, "Picture21"}, {35, "Picture22"},
    {36, "Picture23"}, {37, "Picture24"}, {38, "Picture25"}, {39, "Picture26"}, {40, "Picture27"},
    {41, "Picture28"}, {42, "Picture29"}, {43, "Picture30"}, {44, "Picture31"}, {45, "Picture79"},
    {46, "Picture33"}, {47, "Picture70"}, {48, "Picture36"}, {49, "Picture68"}, {50, "Picture69"},
    {51, "Picture76"}, {52, "Picture77"}, {53, "Picture80"}, {54, "Picture66"}, {55, "Picture82"},
    {56, "Picture90"}, {57, "Picture92"}, {58, "Picture93"}, {59, "Picture64"}, {60, "Picture63"},
    {61, "Picture83"}, {62, "Picture84"}, {63, "Picture85"}, {64, "Picture32"}, {65, "Picture34"},
    {66, "Picture62"}, {67, "Picture65"}, {68, "Picture66"}, {69, "Picture67"}, {70, "Picture72"},
    {71, "Picture73"}, {72, "Picture74"}, {73, "Picture75"}, {74, "Picture88"}, {75, "Picture40"},
    {76, "Picture41"}, {77, "Picture44"}, {78, "Picture45"}, {79, "Picture37"}, {80, "Picture43"},
    {81, "Picture60"}, {82, "Picture42"}, {83, "Picture50"}, {84, "Picture54"}, {85, "Picture48"},
    {86, "Picture53"}, {87, "Picture49"}, {88, "Picture55"}, {89, "Picture78"}, {90, "Picture56"},
    {91, "Picture51"}, {92, "Picture81"}, {93, "Picture95"}, {94, "Picture57"}, {95, "Picture58"},
    {96, "Picture59"}, {97, "Murre"}, {98, "Traktori"}, {99, "Mopo"}, {100, "Mopoauto"},
    {103, "Picture96"}, {104, "Picture102"}, {105, "Picture99"}, {106, "Picture100"},
    {107, "Picture98"}, {108, "Picture101"}, {109, "Picture97"}, {kOwnCarCode, "Oma"},
}};
constexpr std::array<CodedCar, 26> kStickerCodes = {{
    {1, "Picture39"}, {2, "Picture40"}, {3, "Picture57"}, {4, "Picture44"}, {5, "Picture1"},
    {6, "Picture43"}, {7, "Picture60"}, {8, "Picture45"}, {9, "Picture42"}, {10, "Picture5"},
    {11, "Picture41"}, {12, "Picture37"}, {13, "Picture50"}, {14, "Picture51"}, {15, "Picture4"},
    {16, "Picture53"}, {17, "Picture54"}, {18, "Picture55"}, {19, "Picture59"}, {20, "Picture2"},
    {21, "Picture58"}, {22, "Picture56"}, {23, "Picture49"}, {24, "Picture48"}, {25, "Picture3"},
    {26, "yksi"},
}};

// What a fixed line holds and how it is read back.
enum class Kind { Number, Text, Truth, WriteOnly };

struct Slot {
    int line;
    Kind kind;
    std::string* text = nullptr;
    bool* truth = nullptr;
    std::int32_t* i32 = nullptr;
    std::int16_t* i16 = nullptr;
    int* integer = nullptr;
    std::int64_t lo = 0, hi = 0;
};

Slot TextSlot(int line, std::string& s) { return {line, Kind::Text, &s}; }
Slot TruthSlot(int line, bool& b) { return {line, Kind::Truth, nullptr, &b}; }
Slot I32Slot(int line, std::int32_t& v) {
    return {line,    Kind::Number, nullptr, nullptr, &v, nullptr, nullptr,
            INT32_MIN, INT32_MAX};
}
Slot I16Slot(int line, std::int16_t& v) {
    return {line, Kind::Number, nullptr, nullptr, nullptr, &v, nullptr, INT16_MIN, INT16_MAX};
}
Slot IntSlot(int line, int& v, std::int64_t lo, std::int64_t hi) {
    return {line, Kind::Number, nullptr, nullptr, nullptr, nullptr, &v, lo, hi};
}

// Every fixed line that is restored as it is, in line order. The car, the
// team name, the sticker, the six smaller trophies, the world-cup map and the
// difficulty have rules of their own.
std::vector<Slot> PlainSlots(GameRecord& g) {
    VorstiState& h = g.Vorsti;
    std::vector<Slot> s;
    s.reserve(140);
    s.push_back(I32Slot(2, g.Raha));
    s.push_back(I32Slot(3, g.Velka));
    s.push_back(TextSlot(6, g.Divisioona));
    s.push_back(TextSlot(7, g.Tuhatsarja));
    s.push_back(I16Slot(8, g.Ajoja));
    s.push_back(I16Slot(9, g.Tuhatajoja));
    s.push_back(I16Slot(10, g.Sarjapisteet[0]));
    s.push_back(I16Slot(11, g.Tuhatpisteet[0]));
    s.push_back(TextSlot(13, h.Sponsori));
    s.push_back(TextSlot(14, h.Paino));
    int line = 15;
    for (TaggedPicture* t : {&h.smpokaali, &h.tpokaali, &h.topfuelpokaali, &h.cuppokaali}) {
        s.push_back(TruthSlot(line++, t->visible));
        s.push_back(TextSlot(line++, t->tag));
    }
    s.push_back(TextSlot(35, h.Pytty));
    line = 36;
    for (std::string* p : {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä,
                           &g.Turbo, &g.Cooler, &g.Imusarja, &g.Pakosarja, &g.Putkisto,
                           &g.Vanteet, &g.Kumet, &g.Alusta})
        s.push_back(TextSlot(line++, *p));
    s.push_back(I32Slot(50, g.Rengaskunto));
    // The machining: a value alone, or a value and whether it can be bought.
    const std::pair<CheckBox*, bool> jobs[] = {
        {&h.tasapaino, true}, {&h.venttiilit, true}, {&h.avarrettu, true}, {&h.laskettu, true},
        {&h.vauhtipyörä, true}, {&h.kartaani, true}, {&h.sips, true}, {&h.rajoitin, false},
        {&h.lukko, true}, {&h.kori, true}, {&h.kytkin, false}, {&h.putsari, false},
        {&h.männät, false}, {&h.ahto, true}, {&h.Välitys, true}};
    line = 51;
    for (auto [box, both] : jobs) {
        s.push_back(IntSlot(line++, box->value, 0, 1));
        if (both) s.push_back(TruthSlot(line++, box->enabled));
    }
    s.push_back(TruthSlot(77, g.Tekniikka.Combo6Enabled));
    s.push_back(TextSlot(78, g.Säädöt.maavara1));
    s.push_back(TextSlot(79, g.Säädöt.maavara2));
    s.push_back(TextSlot(80, g.Säädöt.bar));
    s.push_back(TextSlot(81, h.voitto));
    s.push_back(TextSlot(82, h.tappio));
    s.push_back(I32Slot(83, g.Pisteet));
    for (int k = 1; k <= 9; ++k) s.push_back(I16Slot(83 + k, g.Sarjapisteet[k]));
    for (int k = 1; k <= 9; ++k) s.push_back(I16Slot(92 + k, g.Tuhatpisteet[k]));
    for (int k = 0; k < 9; ++k) s.push_back(TextSlot(102 + k, g.Vastustajat[k]));
    for (int k = 0; k < 9; ++k) s.push_back(TextSlot(111 + k, g.Tuhatvastustajat[k]));
    s.push_back(TextSlot(120, g.tie.Hp2));
    s.push_back(TextSlot(121, g.tie.Väli2));
    s.push_back(TextSlot(122, g.pitkä.hp2));
    s.push_back(TextSlot(123, g.pitkä.hp2Tag));
    s.push_back(IntSlot(124, h.ilokaasu.value, 0, 1));
    s.push_back(TextSlot(138, g.spon.NOS));
    s.push_back(IntSlot(139, g.spon.Bensa, 0, kGaugeLimit));
    s.push_back(TruthSlot(140, g.spon.Bensasopimus));
    s.push_back(TruthSlot(141, h.Huijari));
    s.push_back(IntSlot(142, g.Viikko, 1, 4));
    s.push_back(IntSlot(143, g.Kuukausi, 1, 12));
    s.push_back(I32Slot(144, g.Vuosi));
    return s;
}

std::array<TaggedPicture*, 6> SmallTrophies(VorstiState& h) {
    return {&h.Pikkupokaali, &h.Historicpokaali, &h.Takapokaali,
            &h.Etupokaali,   &h.Tunepokaali,     &h.MMPokaali};
}
std::array<TaggedPicture*, 6> WorldMap(MaailmaState& m) {
    return {&m.USA, &m.Englanti, &m.Saksa, &m.Ranska, &m.Venäjä, &m.Maailmacup};
}

std::string TruthText(bool b) { return b ? "True" : "False"; }

std::string Trim(std::string_view t) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return std::string(t);
}

std::optional<bool> ReadTruth(std::string_view t) {
    std::string s = Trim(t);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true") return true;
    if (s == "false") return false;
    if (const auto n = ParseWhole(s)) return *n != 0;
    return std::nullopt;
}

// A whole number, clamped into [lo, hi]; nothing when the text is none.
std::optional<std::int64_t> ReadWhole(std::string_view t, std::int64_t lo, std::int64_t hi) {
    const auto n = ParseNumber(Trim(t));
    if (!n || Trim(t).empty()) return std::nullopt;
    const std::int64_t v = Round(*n);
    return std::clamp(v, lo, hi);
}

// A number line: empty is "no value", anything else must be a code in range.
std::optional<int> ReadCode(std::string_view t, bool& bad) {
    const std::string s = Trim(t);
    if (s.empty()) return std::nullopt;
    const auto n = ParseWhole(s);
    if (!n || *n < INT32_MIN || *n > INT32_MAX) {
        bad = true;
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

std::string Text(std::string_view s) { return std::string(s); }

bool IsRating(std::string_view r) {
    return !r.empty() && r.size() <= std::size_t(kRatingLevels) &&
           r.find_first_not_of('*') == std::string_view::npos;
}

// The model the own car's list names, when it names one the dealership
// knows; otherwise the car is known by its picture alone.
void RestoreCarModel(GameRecord& g, const Picture& picture,
                     const std::vector<std::string>& items) {
    ForgetCarModel(g);
    if (items.size() < std::size_t(kOwnCarItemsWithModel)) return;
    const std::string& key = items[kOwnCarModel];
    if (key == "Oma") {
        const auto value = ReadWhole(items[kOwnCarModelValue], 0, INT32_MAX);
        SetCarModel(g, picture, key, value ? FormatNumber(*value) : std::string());
    } else if (FindVehicle(key)) {
        SetCarModel(g, picture, key);
    }
}

// The own car's list back into the game: the car in use, and when it is the
// edited car, the dealership's slot `Oma` and the editor as they stood, so
// the car is valued, fitted and priced again as before. False when the list
// is short or names no car the game can show; the game is then left
// without a car.
bool RestoreOwnCar(GameRecord& g, const std::vector<std::string>& items) {
    if (items.size() < std::size_t(kOwnCarItems)) return false;
    const std::string& picture = items[kOwnCarPicture];
    const auto edited = ReadTruth(items[kOwnCarEdited]);
    if (!OwnCarPicture(picture) || !edited) return false;
    g.Vorsti.Auto = picture;
    RestoreCarModel(g, picture, items);
    if (!*edited) return true;
    if (picture.front() != '/') return false;  // only a body picture is put on sale
    const auto value = ReadWhole(items[kOwnCarValue], 0, INT32_MAX);
    const auto weight = ReadWhole(items[kOwnCarWeight], kEditMinWeight, kEditMaxWeight);
    const std::string& drive = items[kOwnCarDrive];
    bool ok = value && weight && (drive == "Etu" || drive == "Taka");
    for (int k = 0; k < kRatingGroups; ++k) ok = ok && IsRating(items[kOwnCarRatings + k]);
    if (!ok) return false;
    g.Kauppa.Oma = picture;
    g.Kauppa.OmaTag = FormatNumber(*value);
    EditState& e = g.Edit;
    e.Paino = FormatNumber(*weight);
    e.Veto = drive;
    for (int k = 0; k < kRatingGroups; ++k) e.rating[std::size_t(k)] = items[kOwnCarRatings + k];
    e.Hinta = FormatNumber(EditPrice(e));
    e.omaauto = picture;
    e.Valittu3 = picture.substr(1);
    return true;
}

std::string SavedPath(const std::string& file) { return Text(kSavedGamesFolder) + file; }
std::string BackupPath(const std::string& file) { return Text(kBackupFolder) + file; }

// A name that may be looked up or written as a saved game in its folder.
bool SafeSaveName(const std::string& name) {
    return IsPlainFileName(name) && name.find('\x7F') == std::string::npos;
}

void ClearPreview(AsetuksetState& a) {
    a.car.clear();
    a.nimesi.clear();
    a.rahasi = "0";
    a.hpsi = "0";
    a.divari.clear();
}

std::optional<std::string> ReadBytes(const Folder& folder, const std::string& rel) {
    const auto path = folder.Find(rel);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Natural order: runs of digits compare by value, the rest by folded letters.
int CompareNames(const std::u32string& a, const std::u32string& b) {
    std::size_t i = 0, j = 0;
    const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei])) ++ei;
            while (ej < b.size() && digit(b[ej])) ++ej;
            std::size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == U'0') ++si;
            while (sj + 1 < ej && b[sj] == U'0') ++sj;
            if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
            for (std::size_t k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k]) return a[si + k] < b[sj + k] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j ? -1 : 1;
    return 0;
}

}  // namespace

bool OwnCarPicture(std::string_view picture) {
    if (picture == "Oma") return true;  // the edited car driven out of the garage with no body
    if (FindVehicle(picture)) return !CarCode(picture);
    if (picture.size() < 2 || picture.front() != '/') return false;
    const std::string_view name = picture.substr(1);
    if (!SafePictureName(name) || name.size() < 5) return false;
    std::string ending(name.substr(name.size() - 4));
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".bmp";
}

std::optional<int> CarCode(std::string_view vehicleKey) {
    std::optional<int> last;
    for (const CodedCar& c : kCarCodes)
        if (c.key == vehicleKey) last = c.code;
    return last;
}

std::optional<std::string_view> CarOfCode(int code) {
    for (const CodedCar& c : kCarCodes)
        if (c.code == code) return c.key;
    return std::nullopt;
}

std::optional<int> StickerCode(const Picture& tarra) {
    if (tarra.empty()) return std::nullopt;
    for (const CodedCar& c : kStickerCodes)
        if (SponsorLogoPath(c.key) == tarra) return c.code;
    return std::nullopt;
}

std::optional<Picture> StickerOfCode(int code) {
    for (const CodedCar& c : kStickerCodes)
        if (c.code == code) return SponsorLogoPath(c.key);
    return std::nullopt;
}

SavedGame SavedGameOf(const GameRecord& record) {
    GameRecord& g = const_cast<GameRecord&>(record);  // only read below
    SavedGame s;
    s.lines.assign(kFixedLines, std::string());
    auto at = [&](int line) -> std::string& { return s.lines[std::size_t(line - 1)]; };
    for (const Slot& slot : PlainSlots(g)) {
        std::string& out = at(slot.line);
        if (slot.text) out = *slot.text;
        else if (slot.truth) out = TruthText(*slot.truth);
        else if (slot.i32) out = std::to_string(*slot.i32);
        else if (slot.i16) out = std::to_string(*slot.i16);
        else if (slot.integer) out = std::to_string(*slot.integer);
    }
    at(1) = std::to_string(g.Hevosvoimat);
    const Picture& car = g.Vorsti.Auto;
    std::optional<int> code = CarCode(car);
    if (!code && OwnCarPicture(car)) code = kOwnCarCode;
    if (code) at(4) = std::to_string(*code);
    if (code == kOwnCarCode) {
        const bool edited = !g.Kauppa.Oma.empty() && car == g.Kauppa.Oma;
        s.ownCar = {car, TruthText(edited), g.Kauppa.OmaTag, g.Edit.Paino, g.Edit.Veto};
        s.ownCar.insert(s.ownCar.end(), g.Edit.rating.begin(), g.Edit.rating.end());
        const std::string model = ModelOf(g, car);
        s.ownCar.push_back(model);
        s.ownCar.push_back(model == "Oma" ? EditedCarValue(g, car) : std::string());
    }
    at(5) = g.Vorsti.Kuski;
    if (const auto code = StickerCode(g.Vorsti.tarra)) at(12) = std::to_string(*code);
    const auto small = SmallTrophies(g.Vorsti);
    for (std::size_t k = 0; k < small.size(); ++k) {
        at(23 + int(k)) = TruthText(small[k]->visible);
        at(29 + int(k)) = small[k]->tag;
    }
    const auto map = WorldMap(g.Maailma);
    for (std::size_t k = 0; k < map.size(); ++k) {
        at(125 + int(k)) = TruthText(map[k]->visible);
        at(131 + int(k)) = map[k]->tag;
    }
    at(137) = std::to_string(std::clamp(g.Alku.Taso, 0, 2));
    s.lists[0] = g.Tekniikka.osat;
    const int combos[] = {1, 2, 4, 5, 7, 8};
    for (int k = 0; k < 6; ++k) s.lists[std::size_t(k + 1)] = g.Tekniikka.Combo[combos[k]].items;
    return s;
}

std::string EncodeSavedGame(const SavedGame& s) {
    std::string out;
    out.reserve(8192);
    const auto put = [&](std::string_view text) {
        out += ShiftUpLine(text);
        out += "\r\n";
    };
    for (int k = 0; k < kFixedLines; ++k)
        put(std::size_t(k) < s.lines.size() ? std::string_view(s.lines[std::size_t(k)]) : "");
    const auto putList = [&](const std::vector<std::string>& list) {
        put(std::to_string(list.size()));
        for (const std::string& item : list) put(item);
    };
    for (const auto& list : s.lists) putList(list);
    // Nothing more unless the car needs it: a file without the own car is
    // exactly what earlier versions wrote.
    if (!s.ownCar.empty()) putList(s.ownCar);
    return out;
}

std::vector<std::string> DecodeFirstLines(std::string_view bytes, std::size_t n) {
    return ShiftDownLines(bytes, n);
}

SavedGame DecodeSavedGame(std::string_view bytes, bool* damaged) {
    bool bad = false;
    std::vector<std::string> all = ShiftDownLines(bytes, std::numeric_limits<std::size_t>::max());
    SavedGame s;
    s.lines.assign(all.begin(), all.begin() + std::ptrdiff_t(std::min<std::size_t>(all.size(), kFixedLines)));
    s.linesRead = int(s.lines.size());
    if (s.lines.size() < std::size_t(kFixedLines)) {
        bad = true;
        s.lines.resize(kFixedLines);
    }
    std::size_t next = kFixedLines;
    // One counted list; false when the file ends before its count.
    const auto readList = [&](std::vector<std::string>& list) {
        if (next >= all.size()) return false;
        const auto count = ParseWhole(all[next++]);
        const std::size_t left = all.size() - next;
        std::size_t n = 0;
        if (!count || *count < 0) {
            bad = true;
        } else if (std::uint64_t(*count) > left) {
            bad = true;
            n = left;
        } else {
            n = std::size_t(*count);
        }
        list.assign(all.begin() + std::ptrdiff_t(next), all.begin() + std::ptrdiff_t(next + n));
        next += n;
        return true;
    };
    s.listsRead = 0;
    for (auto& list : s.lists) {
        if (!readList(list)) {
            bad = true;
            break;
        }
        ++s.listsRead;
    }
    // The own car's list is read only for its code; opening checks it.
    if (ParseWhole(Trim(s.lines[3])) == kOwnCarCode && s.listsRead == kSavedLists &&
        !readList(s.ownCar))
        bad = true;
    if (damaged) *damaged = bad;
    return s;
}

bool RestoreSavedGame(Context& cx, const SavedGame& s) {
    GameRecord& g = cx.g;
    bool ok = true;
    const auto at = [&](int line) -> const std::string& {
        return s.lines[std::size_t(line - 1)];
    };
    // A line the file does not reach keeps the game's value.
    const auto has = [&](int line) { return line <= s.linesRead; };
    // Step 2: the class competitions and the world map start over.
    for (TaggedPicture* p : WorldMap(g.Maailma)) p->visible = true;
    g.Maailma.Maailmacup.visible = false;

    // Step 3: the lines, in line order.
    for (const Slot& slot : PlainSlots(g)) {
        if (!has(slot.line)) continue;
        const std::string& t = at(slot.line);
        if (slot.line == 6 && !FindOpponentRow(t)) {
            ok = false;  // a division the game does not know
        } else if (slot.text) {
            *slot.text = t;
        } else if (slot.truth) {
            if (const auto b = ReadTruth(t)) *slot.truth = *b;
            else ok = false;
        } else if (const auto v = ReadWhole(t, slot.lo, slot.hi)) {
            if (slot.i32) *slot.i32 = static_cast<std::int32_t>(*v);
            else if (slot.i16) *slot.i16 = static_cast<std::int16_t>(*v);
            else *slot.integer = static_cast<int>(*v);
        } else {
            ok = false;
        }
    }
    // A restored nitrous system is owned as its purchase leaves it: ticked, no
    // longer for sale, its inspection to be done again. Loading charges nothing.
    if (has(124) && g.Vorsti.ilokaasu.value) {
        g.Vorsti.ilokaasu.enabled = false;
        g.Säädöt.Ilovarmuus = false;
    }
    // The team name: set like a typed one, so the hidden-mode check runs when
    // the text changes.
    if (has(5)) {
        g.Tallinimi = at(5);
        if (g.Vorsti.Kuski != g.Tallinimi) KuskiChanged(cx, g.Tallinimi);
    }
    const auto small = SmallTrophies(g.Vorsti);
    for (std::size_t k = 0; k < small.size(); ++k) {
        if (!has(29 + int(k))) break;
        small[k]->tag = at(29 + int(k));
        small[k]->visible = small[k]->won();
    }
    const auto map = WorldMap(g.Maailma);
    for (std::size_t k = 0; k < map.size(); ++k) {
        if (has(131 + int(k))) map[k]->tag = at(131 + int(k));
        if (map[k]->won()) map[k]->visible = false;
    }
    if (!has(137)) {
        // the difficulty stays
    } else if (const auto taso = ReadWhole(at(137), 0, 2)) {
        const int t = static_cast<int>(*taso);
        g.Alku.Taso = t;
        g.Alku.Vaikeus = Text(DifficultyDisplay(t).caption);
        g.Vorsti.TasoCaption = Text(DifficultyDisplay(t).caption);
        g.Vorsti.TasoTag = std::to_string(t);
    } else {
        ok = false;
    }

    // Step 4: the race screen.
    g.tie.vastus.clear();
    g.tie.TulosBackground = g.Osa.background;

    // Step 5: the car; a code no vehicle has leaves the game without one.
    bool badCode = false;
    if (has(4)) {
        const auto car = ReadCode(at(4), badCode);
        g.Vorsti.Auto.clear();
        if (car == kOwnCarCode) {
            if (!RestoreOwnCar(g, s.ownCar)) {
                g.Vorsti.Auto.clear();
                badCode = true;
            }
        } else if (car) {
            ForgetCarModel(g);
            if (const auto key = CarOfCode(*car)) g.Vorsti.Auto = Text(*key);
            else badCode = true;
        } else {
            ForgetCarModel(g);
        }
    }
    g.Kauppa.Auto = g.Vorsti.Auto;

    // Step 6: the sponsor sticker.
    if (has(12)) {
        const auto sticker = ReadCode(at(12), badCode);
        g.Vorsti.tarra.clear();
        if (sticker) {
            if (const auto logo = StickerOfCode(*sticker)) g.Vorsti.tarra = *logo;
            else badCode = true;
        }
    }
    if (badCode) ok = false;

    // The lists.
    std::vector<std::string>* lists[] = {&g.Tekniikka.osat,         &g.Tekniikka.Combo[1].items,
                                         &g.Tekniikka.Combo[2].items, &g.Tekniikka.Combo[4].items,
                                         &g.Tekniikka.Combo[5].items, &g.Tekniikka.Combo[7].items,
                                         &g.Tekniikka.Combo[8].items};
    for (int k = 0; k < s.listsRead && k < kSavedLists; ++k) *lists[k] = s.lists[std::size_t(k)];
    return ok;
}

std::string SaveFileName(const std::string& typed) {
    if (Utf8Length(typed) > 4) return typed.substr(0, typed.find('.')) + ".sav";
    return typed + ".sav";
}

std::optional<std::string> FolderSaveFiles::Read(const std::string& rel) {
    return ReadBytes(folder_, rel);
}
bool FolderSaveFiles::Write(const std::string& rel, std::string_view bytes) {
    return folder_.WriteBytes(rel, bytes);
}
bool FolderSaveFiles::Rename(const std::string& from, const std::string& to) {
    return folder_.Rename(from, to);
}
bool FolderSaveFiles::Remove(const std::string& rel) { return folder_.Remove(rel); }

bool NameBefore(const std::string& a, const std::string& b) {
    const int c = CompareNames(FoldedName(a), FoldedName(b));
    return c != 0 ? c < 0 : a < b;
}

std::vector<std::string> SavedGameFiles(const Folder& folder) {
    std::vector<std::string> names = folder.List(kSavedGamesFolder, ".sav");
    // Each name is folded once, not at every comparison.
    std::vector<std::pair<std::u32string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& n : names) keyed.emplace_back(FoldedName(n), std::move(n));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int c = CompareNames(a.first, b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    for (std::size_t k = 0; k < keyed.size(); ++k) names[k] = std::move(keyed[k].second);
    return names;
}

namespace {

// A file a save was writing when the program was stopped: the scratch file
// or a writer's temporary ("<name>.tmp-<n>-<process>").
bool LeftoverOfASave(std::string_view name) {
    if (name == "temp.dat") return true;
    const std::size_t at = name.rfind(".tmp-");
    if (at == std::string_view::npos) return false;
    const std::string_view tail = name.substr(at + 5);
    const std::size_t dash = tail.find('-');
    const auto digits = [](std::string_view d) {
        return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1));
}

}  // namespace

void RemoveSaveLeftovers(const Folder& folder) {
    for (const std::string_view dir : {kSavedGamesFolder, kBackupFolder})
        for (const std::string& name : folder.List(dir, ""))
            if (LeftoverOfASave(name)) folder.Remove(Text(dir) + name);
}

void MoveOldBackups(const Folder& folder) {
    const std::string ending = Text(kOldBackupSuffix) + ".sav";
    for (const std::string& name : folder.List(kSavedGamesFolder, ending)) {
        const std::string file = name.substr(0, name.size() - ending.size()) + ".sav";
        if (!folder.Exists(SavedPath(file)) || folder.Exists(BackupPath(file))) continue;
        folder.Rename(SavedPath(name), BackupPath(file));
    }
}

void TidySavedGames(const Folder& folder) {
    RemoveSaveLeftovers(folder);
    MoveOldBackups(folder);
}

void RefreshFileList(Context& cx) {
    AsetuksetState& a = cx.g.Asetukset;
    const std::string chosen =
        a.File1Index >= 0 && std::size_t(a.File1Index) < a.File1.size() ? a.File1[std::size_t(a.File1Index)] : "";
    a.File1 = SavedGameFiles(cx.folder);
    const auto it = std::find(a.File1.begin(), a.File1.end(), chosen);
    a.File1Index = chosen.empty() || it == a.File1.end() ? -1 : int(it - a.File1.begin());
}

void OpenAsetuksetFromHub(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    g.Asetukset.visible = true;
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::työstö, Cover::Tekniikka, Cover::Säädöt,
                Cover::spon, Cover::Taulukko, Cover::veikkaus, Cover::Osa, Cover::Lehti);
    g.Asetukset.Command1 = true;
    g.Asetukset.Command3 = true;
    if (g.Asetukset.background.empty()) g.Asetukset.background = "/kuvat/tilanne.jpg";
    TidySavedGames(cx.folder);
    RefreshFileList(cx);
    RequestRecalculation(g);
}

void OpenAsetuksetFromAlku(Context& cx) {
    GameRecord& g = cx.g;
    g.Asetukset.Command1 = false;
    g.Asetukset.visible = true;
    g.Asetukset.Command3 = false;
    if (g.Asetukset.background.empty()) g.Asetukset.background = "/kuvat/tilanne.jpg";
    g.Alku.enabled = false;
    TidySavedGames(cx.folder);
    RefreshFileList(cx);
}

void SetSaveName(Context& cx, const std::string& text) {
    cx.g.Asetukset.savenimi = Utf8Left(text, kSaveNameLength);
}

namespace {

// The preview of the game `savenimi` names.
void ShowPreview(Context& cx) {
    AsetuksetState& a = cx.g.Asetukset;
    const auto bytes = SafeSaveName(a.savenimi) ? ReadBytes(cx.folder, SavedPath(a.savenimi))
                                                : std::nullopt;
    ClearPreview(a);
    if (!bytes) {
        cx.host.message(Text(kFileMissing));
        return;
    }
    std::vector<std::string> lines = DecodeFirstLines(*bytes, 6);
    lines.resize(6);
    a.hpsi = lines[0];
    a.rahasi = lines[1];
    a.nimesi = lines[4];
    a.divari = lines[5];
    bool bad = false;
    if (const auto code = ReadCode(lines[3], bad)) {
        if (*code != kOwnCarCode) {
            if (const auto key = CarOfCode(*code)) a.car = Text(*key);
        } else if (const SavedGame whole = DecodeSavedGame(*bytes);
                   !whole.ownCar.empty() && OwnCarPicture(whole.ownCar[kOwnCarPicture])) {
            a.car = whole.ownCar[kOwnCarPicture];
        }
    }
}

// A name typed to save under: no path, and not a name the folder would hide
// (an empty one or one of dots alone becomes ".sav", "..sav" or the like).
bool SaveNameAccepted(const std::string& typed, const std::string& file) {
    return typed.find_first_of("/\\") == std::string::npos && SafeSaveName(file) &&
           file.front() != '.';
}

// The file a name in the box stands for: a picked file as it is, a typed
// name as a save would name it.
std::string ChosenFile(const std::string& savenimi) {
    const bool file =
        savenimi.size() > 4 && SameNameIgnoringCase(savenimi.substr(savenimi.size() - 4), ".sav");
    return file ? savenimi : SaveFileName(savenimi);
}

}  // namespace

void ChooseSavedGame(Context& cx, int index) {
    AsetuksetState& a = cx.g.Asetukset;
    PlayMenuSound(cx, kBrowseSound);
    const bool inList = index >= 0 && std::size_t(index) < a.File1.size();
    a.File1Index = inList ? index : -1;
    a.savenimi = inList ? a.File1[std::size_t(index)] : "";
    if (a.savenimi.empty()) {
        cx.host.message(Text(kFileMissing));
        return;
    }
    ShowPreview(cx);
}

bool SaveGame(Context& cx, SaveFiles& files) {
    GameRecord& g = cx.g;
    AsetuksetState& a = g.Asetukset;
    const bool automatic = g.Automaattitallennus;
    const std::string remembered = a.savenimi;
    if (automatic) a.savenimi = Text(kAutoSaveName);
    else PlayMenuSound(cx, kClickSound);
    const auto giveBack = [&] {
        if (automatic) a.savenimi = remembered;
    };

    // A car the file cannot name is never dropped from it without a word.
    if (!g.Vorsti.Auto.empty() && !CarCode(g.Vorsti.Auto) && !OwnCarPicture(g.Vorsti.Auto)) {
        giveBack();
        cx.host.message(Text(kCarNotSaved));
        return false;
    }
    const std::string file = SaveFileName(a.savenimi);
    if (!SaveNameAccepted(a.savenimi, file)) {
        giveBack();
        cx.host.message(Text(kBadSaveName));
        return false;
    }
    if (const std::string lacking = CharactersNotWritable(file); !lacking.empty()) {
        giveBack();
        cx.host.message(Text(kNameNotWritable) + lacking);
        return false;
    }
    a.savenimi = file;

    const std::string bytes = EncodeSavedGame(SavedGameOf(g));
    const std::string target = SavedPath(file);
    const std::string scratch = SavedPath("temp.dat");
    // The game this save replaces is kept as its backup; if that copy cannot
    // be made the save still goes on, as the old file is replaced in one step.
    if (const auto old = files.Read(target)) files.Write(BackupPath(file), *old);
    const bool written = files.Write(scratch, bytes) && files.Rename(scratch, target);
    if (!written) files.Remove(scratch);
    giveBack();
    if (!written) {
        cx.host.message(Text(automatic ? kAutoSaveFailed : kSaveFailed));
    } else if (!automatic) {
        cx.host.message(Text(kSaved), Text(kSaveTitle));
    }
    RefreshFileList(cx);
    return written;
}

bool SaveClicked(Context& cx) {
    if (!cx.g.Asetukset.Command1) return false;
    cx.g.Automaattitallennus = false;
    FolderSaveFiles files(cx.folder);
    return SaveGame(cx, files);
}

bool AutoSave(Context& cx) {
    cx.g.Automaattitallennus = true;
    FolderSaveFiles files(cx.folder);
    return SaveGame(cx, files);
}

void OpenClicked(Context& cx) {
    GameRecord& g = cx.g;
    AsetuksetState& a = g.Asetukset;
    PlayMenuSound(cx, kClickSound);
    if (a.savenimi.empty() || a.nimesi.empty()) {
        cx.host.message(Text(kNothingChosen));
        return;
    }
    if (!SafeSaveName(a.savenimi)) {
        cx.host.message(Text(kBadSaveName));
        return;
    }
    const auto bytes = ReadBytes(cx.folder, SavedPath(a.savenimi));
    if (!bytes) {
        cx.host.message(Text(kOpenUnreadable));
        return;
    }
    SwitchDisplayIfAsked(cx);
    InitialiseSounds(cx);
    if (MusicOn(g) && PickAndLoadTrack(cx)) StartMusic(cx);

    bool damaged = false;
    const SavedGame saved = DecodeSavedGame(*bytes, &damaged);
    // Restoring a value may set off that control's own reaction; the second
    // pass puts the saved values back over what such a reaction changed.
    for (int pass = 0; pass < 2; ++pass) {
        if (!RestoreSavedGame(cx, saved)) damaged = true;
        // A file that left the game without a division it knows has been
        // reported; no opponent can be drawn for it.
        if (FindOpponentRow(g.Divisioona)) ChooseNextOpponent(cx, false);
        ChooseNextThousandOpponent(cx);
        g.Taulukko.Vastus2 = g.pitkä.vastus;
        LoadBackgrounds(g);
    }
    if (damaged) cx.host.message(kOpenProblem, Text(kOpenProblemTitle));
    RequestRecalculation(g);

    cx.host.message(Text(kOpened), Text(kSaveTitle));
    g.Alku.visible = false;
    g.Alku.enabled = true;
    g.Vorsti.visible = true;
    a.visible = false;
}

void DeleteClicked(Context& cx) {
    AsetuksetState& a = cx.g.Asetukset;
    if (a.savenimi.empty()) {
        cx.host.message(Text(kChooseToDelete));
        return;
    }
    if (!SafeSaveName(a.savenimi)) {
        cx.host.message(Text(kBadSaveName));
        return;
    }
    if (cx.host.message(Text(kDeleteQuestion) + a.savenimi + "?", Text(kDeleteTitle),
                        Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // The deleted game becomes the backup of its name: "Palauta edellinen"
    // under the same name still brings it back.
    const std::string file = a.savenimi;
    if (!cx.folder.Rename(SavedPath(file), BackupPath(file)) && !cx.folder.Remove(SavedPath(file)))
        cx.host.message(Text(kDeleteFailed));
    ClearPreview(a);
    a.savenimi.clear();
    a.File1Index = -1;
    RefreshFileList(cx);
}

void RestoreBackupClicked(Context& cx) {
    AsetuksetState& a = cx.g.Asetukset;
    const Folder& folder = cx.folder;
    PlayMenuSound(cx, kClickSound);
    if (a.savenimi.empty()) {
        cx.host.message(Text(kChooseToRestore));
        return;
    }
    const std::string file = ChosenFile(a.savenimi);
    if (!SafeSaveName(file)) {
        cx.host.message(Text(kBadSaveName));
        return;
    }
    const auto backup = ReadBytes(folder, BackupPath(file));
    if (!backup) {
        cx.host.message(Text(kNoBackup) + file);
        return;
    }
    if (cx.host.message(Text(kRestoreQuestion) + file + Text(kRestoreQuestionEnd),
                        Text(kRestoreTitle), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // The two change places, so a restore is undone by another.
    const auto current = ReadBytes(folder, SavedPath(file));
    if (!folder.WriteBytes(SavedPath(file), *backup)) {
        cx.host.message(Text(kRestoreFailed));
        return;
    }
    if (current)
        folder.WriteBytes(BackupPath(file), *current);
    else
        folder.Remove(BackupPath(file));
    RefreshFileList(cx);
    const auto it = std::find(a.File1.begin(), a.File1.end(), file);
    a.File1Index = it == a.File1.end() ? -1 : int(it - a.File1.begin());
    a.savenimi = it == a.File1.end() ? file : *it;
    ShowPreview(cx);
    cx.host.message(Text(kRestored), Text(kSaveTitle));
}

void NewGameClicked(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    if (!g.Alku.visible) {
        if (cx.host.message(Text(kLoseGame), Text(kLoseGameTitle), Buttons::YesNo) != Answer::Yes)
            return;
        if (g.Alku.Musiikit == 1) StopAndReleaseMusic(cx);
    }
    g.Asetukset.visible = false;
    g.Alku.Lataa = false;
    g.Alku.visible = true;
    g.Alku.enabled = true;
}

void CloseAsetukset(Context& cx) {
    GameRecord& g = cx.g;
    if (!g.Asetukset.Command3) return;
    PlayMenuSound(cx, kClickSound);
    g.Asetukset.visible = false;
    if (g.Alku.visible) {
        g.Alku.visible = false;
        g.Vorsti.visible = true;
    }
    g.Asetukset.Command1 = true;
}

}  // namespace vorsti
