/*
 * Turns phrases typed into the field `Kuski` into cheats. KuskiChanged stores the text, looks it
 * up in a fixed table and, on an exact match, marks the game as cheated, applies the row's effect
 * and shows the row's message. The effects write straight into the career fields and the screens'
 * state, so the usual way of earning a trophy, a part or a vehicle is passed over; the nitrous
 * system is the exception and goes through its own purchase. The tables of vehicles, categories
 * and parts above the effects hold what they hand out.
 */
#include "game/shell/hidden_phrases.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "game/money/money.h"
#include "game/tuning/machining.h"

namespace vorsti {

namespace {

// One value stands for an outcome, not for a phrase: several rows of the table may share one, as
// the three phrases that bring `Mopo` do. A new value needs a case in Apply as well.
enum class Effect {
    Mark,
    Kori,
    Tulos,
    Romu,
    Hionta,
    Kiertop,
    Kiertopa,
    Kisamitali,
    Merk,
    Kis,
    Mopo,
    Traktori,
    Murre,
    Mestarius,
    Kaiutin,
    Lisakamat,
};

// Both texts are views of string literals, which live as long as the program, so a row owns
// nothing and the table can be constexpr.
struct PhraseRow {
    std::string_view phrase;
    Effect effect;
    std::string_view message;  // empty: the phrase works silently
};

// The whole text must equal a phrase, byte for byte, so case counts and the phrases with "ä" need
// the text in the same encoding as these literals. Some phrases begin others: when the field
// reports each keystroke, typing "Salamakaskiertopa" passes through "Salamakaskiertop" and sets
// off Kiertop before Kiertopa. In the same way "Salamakaskis" comes before "Salamakaskisamitali".
constexpr PhraseRow kPhrases[] = {
    {"Salamakasmark", Effect::Mark, "Vorstiajojen toiminta kassa nostettu..."},
    {"Salamakaskori", Effect::Kori, "Vorstiautot lisätty listaan.."},
    {"Salamakastulos", Effect::Tulos, "Sadan pisteen johto lisätty"},
    {"Salamakasromu", Effect::Romu,
     "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa "
     "kadota kunnes kirjoitat koodin uudestaan"},
    {"Salamakaskoneistot", Effect::Romu,
     "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa "
     "kadota kunnes kirjoitat koodin uudestaan"},
    {"Salamakashionta", Effect::Hionta, "Kaikki työstöt lisätty, jopa mahdottomatkin."},
    {"Salamakaskiertop", Effect::Kiertop,
     "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty palkintohyllyyn."},
    {"Salamakaskiertopa", Effect::Kiertopa, "Osakilpailupokaalit lisätty"},
    {"Salamakaskisamitali", Effect::Kisamitali, ""},
    {"Salamakasmerk", Effect::Merk, "Mestareiden sponsori lisätty"},
    {"Salamakasmesenaat", Effect::Merk, "Mestareiden sponsori lisätty"},
    {"Salamakaskis", Effect::Kis, "Osallistuminen Cup kisoihin lisätty"},
    {"Salamakasvesp", Effect::Mopo, "Moottoripyörä lisätty kauppaan"},
    {"Salamakasrulla", Effect::Mopo, "Moottoripyörä lisätty kauppaan"},
    {"Salamakaspärinä", Effect::Mopo, "Moottoripyörä lisätty kauppaan"},
    {"Salamakasmaajussi", Effect::Traktori, "Traktori lisätty kauppaan"},
    {"Salamakasruoho", Effect::Murre, ""},
    {"Salamakasnurmik", Effect::Murre, ""},
    {"Salamakasheinikko", Effect::Murre, ""},
    {"Salamakasmestarius", Effect::Mestarius, ""},
    {"Salamakaskaiutin", Effect::Kaiutin, "Soitin kiinni ja bassot asennettu takaluukkuun."},
    {"Salamakasjytinä", Effect::Kaiutin, "Soitin kiinni ja bassot asennettu takaluukkuun."},
    {"Salamakaslisäkamat", Effect::Lisakamat, "Lisävarusteet asennettu autoon."},
};

// Every phrase in the table begins with these nine letters, and the refusal in KuskiChanged relies
// on it; a phrase with another start would never meet that test while being typed.
constexpr std::string_view kCommonStart = "Salamakas";
constexpr std::string_view kRefusal = "Vaikeimmalla tasolla eivät huijaukset toimi";

constexpr std::array<std::string_view, 14> kKoriVehicles = {
    "Picture35", "Picture88", "Picture75", "Picture74", "Picture33", "Picture36", "Picture70",
    "Picture68", "Picture69", "Picture62", "Picture65", "Picture67", "Picture72", "Picture73"};

// The order is that of the Combo numbers, shifted by one: entry 5, "Perät", heads Combo[6], whose
// parts begin with "vakio perä". Moving an entry puts the wrong heading over a list.
constexpr std::array<std::string_view, 14> kCategories = {
    "Moottorit",  "Kannet",  "Nokka-akselit", "Kaasuttimet", "Vaihteistot",
    "Perät",      "Turbot",  "Coolerit",      "Putkistot",   "Vanteet",
    "Pakosarjat", "Renkaat", "Imusarjat",     "Alustat"};

// Each pair is a Combo number and its full stock. The rows may stand in any order, because the
// number alone picks the list. Numbers 13 and 14 have no row, so they get a heading but no parts
// from here. The table is built on the first call and then shared, which keeps the returned
// reference valid.
const std::vector<std::pair<int, std::vector<std::string_view>>>& PartLists() {
    static const std::vector<std::pair<int, std::vector<std::string_view>>> lists = {
        {1,
         {"2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6",
          "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10",
          "10.0v-12", "10.5v-12"}},
        {2,
         {"vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam",
          "24-v twincam", "32-v twincam", "40-v twincam", "48-v twincam"}},
        {4,
         {"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex",
          "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert",
          "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
          "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku",
          "4-piste ruisku", "Kisa viritys ruisku"}},
        {5,
         {"vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac",
          "5-v Sports", "6-v", "6-v Rally"}},
        {7,
         {"Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1",
          "Twinturbo", "Garretin twinturbo", "Kisa TwinTurbo"}},
        {8,
         {"Pieni cooler", "Normaali cooler", "Sports cooler", "Iso cooler", "Rally cooler",
          "Tupla kisa Cooler"}},
        {9,
         {"vakio putkisto", "3´ Walker putkisto", "3.5´ Martelius putkisto", "4´ Simons putkisto",
          "4.5´ Remus putkisto", "2.5´x2 Walker", "3´x2 Martelius", "3.5´x2 Simons", "4´x2 Remus"}},
        {10,
         {"12´-Peltivanteet", "13´-Peltivanteet", "13´-Aluvanteet", "14´-Peltivanteet",
          "14´-Aluvanteet", "15´-Peltivanteet", "15´-Aluvanteet", "16´-Aluvanteet",
          "17´-Aluvanteet", "12´-Hiilikuitu", "13´-Hiilikuitu", "14´-Hiilikuitu", "15´-Hiilikuitu",
          "16´-Hiilikuitu"}},
        {12,
         {"Elokuva Renkaat", "vakio kumet", "145 Normaalikumet", "145 Slicksikumet",
          "165 Normaalikumet", "165 Slicksikumet", "185 Normaalikumet", "185 Slicksikumet",
          "205 Normaalikumet", "205 Slicksikumet", "225 Normaalikumet", "225 Slicksikumet",
          "255 Normaalikumet", "255 Slicksikumet", "285 Slicksikumet", "285 Pehmeäseos",
          "305 Slicksikumet", "305 Pehmeäseos"}},
        {6, {"vakio perä", "pitkävälitteinen", "lyhytvälitteinen", "superlyhyt"}},
        {11,
         {"vakio sarja", "Ruiskun pakosarja", "Turbon pakosarja", "Amis Peltisarja",
          "Tehdas Peltisarja", "Sports Peltisarja", "Ralli Peltisarja"}},
        {3,
         {"vakio nokka", "180 nokka", "200 nokka", "230 sports nokka", "260 sports nokka",
          "290 ralli nokka", "320 ralli nokka", "350 ralli nokka", "400 super nokka"}},
    };
    return lists;
}

constexpr int kHiontaBonus = 14250;
constexpr std::int32_t kMarkMoney = 100000;

void Win(TaggedPicture& trophy) { trophy.set(true, "1"); }

void Reveal(GameRecord& g, std::string_view vehicle) { g.Kauppa.revealed.emplace(vehicle); }

// Sets each box by hand, without running a purchase for it, apart from the nitrous box.
void TickEveryMachiningBox(Context& cx) {
    for (CheckBox* box : cx.g.Vorsti.machining()) {
        // The box is recognised by its address, so machining() has to hand out pointers to the
        // record's own boxes, not to copies.
        if (box == &cx.g.Vorsti.ilokaasu) {
            // Ticking the nitrous box is a purchase of its own; an owned system
            // is not bought twice.
            if (box->value == 0) IlokaasuTicked(cx);
            continue;
        }
        box->value = 1;
    }
}

// There is no default case: an effect left out here would change nothing, yet its phrase would
// still mark the game as cheated and show its message.
void Apply(Context& cx, Effect effect) {
    GameRecord& g = cx.g;
    switch (effect) {
        case Effect::Mark:
            // The sum is assigned, not added: 500 becomes 100000, and 250000 becomes 100000 too.
            g.Raha = kMarkMoney;
            break;
        case Effect::Kori:
            for (auto v : kKoriVehicles) Reveal(g, v);
            g.Kauppa.visible = true;
            break;
        case Effect::Tulos:
            g.Sarjapisteet[0] = 100;
            break;
        case Effect::Romu:
            FillAllPartLists(g.Tekniikka);
            g.Tekniikka.visible = true;
            break;
        case Effect::Hionta:
            // The money comes first because ticking the nitrous box just below may spend some.
            // Nothing remembers that the phrase was used, so each further match pays another
            // 14250.
            Earn(g, kHiontaBonus);
            TickEveryMachiningBox(cx);
            g.Vorsti.työstö = true;
            break;
        case Effect::Kiertop:
            Win(g.Vorsti.smpokaali);
            Win(g.Vorsti.tpokaali);
            Win(g.Vorsti.topfuelpokaali);
            break;
        case Effect::Kiertopa:
            Win(g.Vorsti.Tunepokaali);
            Win(g.Vorsti.Etupokaali);
            Win(g.Vorsti.Takapokaali);
            Win(g.Vorsti.Historicpokaali);
            Win(g.Vorsti.Pikkupokaali);
            break;
        case Effect::Kisamitali:
            Win(g.Vorsti.cuppokaali);
            break;
        case Effect::Merk:
            g.spon.yksi = true;
            g.spon.visible = true;
            break;
        case Effect::Kis:
            g.Vorsti.Cuppi = true;
            break;
        case Effect::Mopo:
            Reveal(g, "Mopo");
            g.Kauppa.visible = true;
            break;
        case Effect::Traktori:
            // Unlike Kori and Mopo, this and Murre leave the dealership's visible flag as it was;
            // the vehicle is only entered among the revealed ones.
            Reveal(g, "Traktori");
            break;
        case Effect::Murre:
            Reveal(g, "Murre");
            break;
        case Effect::Mestarius:
            Win(g.Vorsti.MMPokaali);
            break;
        case Effect::Kaiutin:
            g.Tekniikka.Stereot = "Auto hi-fi laitteet";
            g.Tekniikka.StereotVisible = true;
            break;
        case Effect::Lisakamat:
            g.tie.Nopat = true;
            g.tie.Mittaristo = true;
            g.tie.ratti1Tag = "1";
            break;
    }
}

}  // namespace

// Replaces the stock of the listed Combos and gives all fourteen their category heading as text.
// Emptying the lists first keeps a second call from doubling the parts. Combo[0] is not touched,
// and Combo[13] and Combo[14] keep the items they had.
void FillAllPartLists(TekniikkaState& t) {
    for (const auto& [n, items] : PartLists()) t.Combo[n].items.clear();
    for (int n = 1; n <= 14; ++n) t.Combo[n].text = std::string(kCategories[n - 1]);
    for (const auto& [n, items] : PartLists())
        for (auto item : items) t.Combo[n].items.emplace_back(item);
}

// Called with the full text of the field, not with the last character. An ordinary name matches no
// row and is simply stored.
void KuskiChanged(Context& cx, const std::string& text) {
    // Stored before any test, so a phrase that worked stays in the field as the name; only the
    // refusal empties it.
    cx.g.Vorsti.Kuski = text;
    if (text == kCommonStart && cx.g.Alku.Taso == 2) {
        cx.host.message(std::string(kRefusal));
        cx.g.Vorsti.Kuski.clear();
        return;
    }
    const auto row = std::find_if(std::begin(kPhrases), std::end(kPhrases),
                                  [&](const PhraseRow& r) { return r.phrase == text; });
    if (row == std::end(kPhrases)) return;
    // Reached only after a match, so ordinary names never mark the game. The mark is set for
    // silent phrases too, before the effect runs.
    MarkCheating(cx.g);
    Apply(cx, row->effect);
    if (!row->message.empty()) cx.host.message(std::string(row->message));
}

}  // namespace vorsti
