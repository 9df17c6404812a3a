/*
 * Turns a game record into numbered text lines and those lines into the file's scrambled bytes,
 * and reads bytes back into lines. Saving goes through SavedGameOf, which copies the plain lines
 * by way of the PlainSlots table and then fills the lines with rules of their own, and then
 * through EncodeSavedGame. DecodeSavedGame stops at the lines and puts nothing into a record; the
 * slots and the Read functions serve that step. The position of a line is its only label, so the
 * numbers in the table, in SavedGameOf and in the decoder must agree.
 */
#include "game/saves/saved_game.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "game/core/fuel_gauge.h"
#include "game/core/merkkisiirto.h"
#include "game/core/numbers.h"
#include "game/saves/car_identity.h"

namespace vorsti {

namespace saved_game {

namespace {

// Each helper sets just one of the slot's pointers, and SavedGameOf picks the conversion by which
// one is set. The initializers are positional, so the order of the fields in Slot matters here.
Slot TextSlot(int line, std::string& s) { return {line, Kind::Text, &s}; }
Slot TruthSlot(int line, bool& b) { return {line, Kind::Truth, nullptr, &b}; }
Slot I32Slot(int line, std::int32_t& v) {
    return {line, Kind::Number, nullptr, nullptr, &v, nullptr, nullptr, INT32_MIN, INT32_MAX};
}
Slot I16Slot(int line, std::int16_t& v) {
    return {line, Kind::Number, nullptr, nullptr, nullptr, &v, nullptr, INT16_MIN, INT16_MAX};
}
// The range is the caller's, for ints that hold less than their type allows, such as 1 to 12 for
// the month.
Slot IntSlot(int line, int& v, std::int64_t lo, std::int64_t hi) {
    return {line, Kind::Number, nullptr, nullptr, nullptr, nullptr, &v, lo, hi};
}

}  // namespace

// Every fixed line that is restored as it is, in line order. The car, the
// team name, the sticker, the six smaller trophies, the world-cup map and the
// difficulty have rules of their own.
std::vector<Slot> PlainSlots(GameRecord& g) {
    // The slots point into `g`, so they are good only while the record lives and can be used to
    // write to it as well as to read it.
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
    for (std::string* p :
         {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä, &g.Turbo, &g.Cooler,
          &g.Imusarja, &g.Pakosarja, &g.Putkisto, &g.Vanteet, &g.Kumet, &g.Alusta})
        s.push_back(TextSlot(line++, *p));
    s.push_back(I32Slot(50, g.Rengaskunto));
    // The machining: a value alone, or a value and whether it can be bought.
    const std::pair<CheckBox*, bool> jobs[] = {
        {&h.tasapaino, true},   {&h.venttiilit, true}, {&h.avarrettu, true}, {&h.laskettu, true},
        {&h.vauhtipyörä, true}, {&h.kartaani, true},   {&h.sips, true},      {&h.rajoitin, false},
        {&h.lukko, true},       {&h.kori, true},       {&h.kytkin, false},   {&h.putsari, false},
        {&h.männät, false},     {&h.ahto, true},       {&h.Välitys, true}};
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

// Case and surrounding blanks don't matter, and a whole number counts as true unless it is 0, so
// "1" and "-1" both read as true. Other text gives nothing, which leaves the choice to the caller.
std::optional<bool> ReadTruth(std::string_view t) {
    std::string s = Trim(t);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // letters such as "ä" can have as plain char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true") return true;
    if (s == "false") return false;
    if (const auto n = ParseWhole(s)) return *n != 0;
    return std::nullopt;
}

// A whole number, clamped into [lo, hi]; nothing when the text is none.
std::optional<std::int64_t> ReadWhole(std::string_view t, std::int64_t lo, std::int64_t hi) {
    const auto n = ParseNumber(Trim(t));
    // Blank text is ruled out separately, so an empty line gives nothing instead of a number
    // clamped into the range.
    if (!n || Trim(t).empty()) return std::nullopt;
    const std::int64_t v = Round(*n);
    // Out of range is not an error here: with limits 1 and 4, a 9 becomes 4.
    return std::clamp(v, lo, hi);
}

// A number line: empty is "no value", anything else must be a code in range.
std::optional<int> ReadCode(std::string_view t, bool& bad) {
    // An empty line returns nothing and leaves `bad` alone. `bad` is only ever set, never cleared,
    // so one flag can gather the result of several lines.
    const std::string s = Trim(t);
    if (s.empty()) return std::nullopt;
    const auto n = ParseWhole(s);
    if (!n || *n < INT32_MIN || *n > INT32_MAX) {
        bad = true;
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

}  // namespace saved_game

using namespace saved_game;

SavedGame SavedGameOf(const GameRecord& record) {
    // The cast is needed because PlainSlots, SmallTrophies and WorldMap hand out writable
    // pointers.
    GameRecord& g = const_cast<GameRecord&>(record);  // only read below
    SavedGame s;
    s.lines.assign(kFixedLines, std::string());
    auto at = [&](int line) -> std::string& { return s.lines[std::size_t(line - 1)]; };
    for (const Slot& slot : PlainSlots(g)) {
        std::string& out = at(slot.line);
        if (slot.text)
            out = *slot.text;
        else if (slot.truth)
            out = TruthText(*slot.truth);
        else if (slot.i32)
            out = std::to_string(*slot.i32);
        else if (slot.i16)
            out = std::to_string(*slot.i16);
        else if (slot.integer)
            out = std::to_string(*slot.integer);
    }
    at(1) = std::to_string(g.Hevosvoimat);
    const Picture& car = g.Vorsti.Auto;
    std::optional<int> code = CarCode(car);
    if (!code && OwnCarPicture(car)) code = kOwnCarCode;
    if (code) at(4) = std::to_string(*code);
    if (code == kOwnCarCode) {
        // An empty `Oma` must not count as a match, or a car without a picture would pass for the
        // edited one.
        const bool edited = !g.Kauppa.Oma.empty() && car == g.Kauppa.Oma;
        // The order is that of OwnCarItem: five items at 0 to 4, the ratings at 5 to 10, the model
        // at 11 and its value at 12.
        s.ownCar = {car, TruthText(edited), g.Kauppa.OmaTag, g.Edit.Paino, g.Edit.Veto};
        s.ownCar.insert(s.ownCar.end(), g.Edit.rating.begin(), g.Edit.rating.end());
        const std::string model = ModelOf(g, car);
        s.ownCar.push_back(model);
        // The value is pushed even when it is empty, so the list has the same length for every
        // model.
        s.ownCar.push_back(model == "Oma" ? EditedCarValue(g, car) : std::string());
    }
    at(5) = g.Vorsti.Kuski;
    if (const auto code = StickerCode(g.Vorsti.tarra)) at(12) = std::to_string(*code);
    const auto small = SmallTrophies(g.Vorsti);
    // Unlike the four large trophies, these are not in pairs: all six visibilities come first, on
    // 23 to 28, then all six tags, on 29 to 34. The map below does the same on 125 to 130 and 131
    // to 136.
    for (std::size_t k = 0; k < small.size(); ++k) {
        at(23 + int(k)) = TruthText(small[k]->visible);
        at(29 + int(k)) = small[k]->tag;
    }
    const auto map = WorldMap(g.Maailma);
    for (std::size_t k = 0; k < map.size(); ++k) {
        at(125 + int(k)) = TruthText(map[k]->visible);
        at(131 + int(k)) = map[k]->tag;
    }
    // The difficulty is forced into 0 to 2 on the way out, so the file never holds another value.
    at(137) = std::to_string(std::clamp(g.Alku.Taso, 0, 2));
    s.lists[0] = g.Tekniikka.osat;
    // The combo numbers have gaps, the lists have not: Combo4 goes to lists[3] and Combo8 to
    // lists[6].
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
    // Exactly kFixedLines lines go out, short input being padded with empty ones, because the
    // decoder expects the first list's count right after them.
    for (int k = 0; k < kFixedLines; ++k)
        put(std::size_t(k) < s.lines.size() ? std::string_view(s.lines[std::size_t(k)]) : "");
    const auto putList = [&](const std::vector<std::string>& list) {
        // The count goes on a line before the items, so an empty list is the single line "0".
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
    s.lines.assign(all.begin(),
                   all.begin() + std::ptrdiff_t(std::min<std::size_t>(all.size(), kFixedLines)));
    // Taken before the padding below, so it tells how many lines the file really had.
    s.linesRead = int(s.lines.size());
    if (s.lines.size() < std::size_t(kFixedLines)) {
        bad = true;
        s.lines.resize(kFixedLines);
    }
    // In a file shorter than the fixed lines this is already past the end, so the first readList
    // fails and no list is read.
    std::size_t next = kFixedLines;
    // One counted list; false when the file ends before its count.
    const auto readList = [&](std::vector<std::string>& list) {
        if (next >= all.size()) return false;
        const auto count = ParseWhole(all[next++]);
        // Counted after `next` has passed the count line, so it is the number of lines that can
        // still be items.
        const std::size_t left = all.size() - next;
        std::size_t n = 0;
        // A count that is negative or no number takes no items, and the following list is read
        // from the very next line.
        if (!count || *count < 0) {
            bad = true;
        } else if (std::uint64_t(*count) > left) {
            bad = true;
            // With a count of 5 and 3 lines left, those 3 are kept. That uses up the file, so the
            // list after it fails.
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
            // Each list starts where the one before it ended, so nothing after a missing list can
            // be found.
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

}  // namespace vorsti
