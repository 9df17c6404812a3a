/*
 * Builds fixed games for tests that compare saved bytes with stored ones. GoldenBaseGame fills one
 * record with values that mostly differ from each other, so that two swapped lines would show.
 * GoldenGames copies it for each kind of car and changes little beyond the car, its sticker and
 * its lists, pairing every game with a name. Nothing here is random or read from outside, and
 * changing a saved value changes the bytes expected of each game that uses it.
 */
#pragma once
// Games whose saved bytes are pinned: every kind of car the file names (a
// dealership car, a painted one, the edited car, the car without a code, no
// car), each with every line and list filled.
#include <string>
#include <utility>
#include <vector>

#include "game/record/game_record.h"

namespace vorsti::test {

inline GameRecord GoldenBaseGame() {
    GameRecord g;
    g.Hevosvoimat = 212;
    g.Raha = 73456;
    g.Velka = 2500;
    g.Vorsti.Auto = "Picture93";
    // Mixes letters of the code page, quotes, an ampersand and characters the code page lacks, so
    // that the pinned bytes cover escaped text too.
    g.Vorsti.Kuski = "Öhkö & Åke \"Ö\" 田中";
    g.Divisioona = "2";
    g.Tuhatsarja = "3";
    g.Ajoja = 6;
    g.Tuhatajoja = 2;
    for (int k = 0; k < 10; ++k) {
        // The first row runs from -4 to 23 and the second from 100 down to 37, so the two tables
        // share few values and negative points are included.
        g.Sarjapisteet[k] = static_cast<std::int16_t>(3 * k - 4);
        g.Tuhatpisteet[k] = static_cast<std::int16_t>(100 - 7 * k);
    }
    g.Vorsti.tarra = "/kuvat/sponsorit/Picture57.png";
    g.Vorsti.Sponsori = "95";
    g.Vorsti.Paino = "1240";
    int n = 0;
    // The two patterns have different periods, so visibility and tag do not move together: the
    // first is shown with "1", the second hidden with "0", the fourth shown with "0", the fifth
    // hidden with "1".
    for (TaggedPicture* t : g.Vorsti.trophies()) t->set(n % 3 != 1, n % 2 == 0 ? "1" : "0"), ++n;
    g.Vorsti.Pytty = "1,9";
    std::string* slots[] = {&g.Moottori, &g.Kansi,   &g.Nokka,  &g.Kaasari,  &g.Loota,
                            &g.Perä,     &g.Turbo,   &g.Cooler, &g.Imusarja, &g.Pakosarja,
                            &g.Putkisto, &g.Vanteet, &g.Kumet,  &g.Alusta};
    n = 0;
    // Numbers the slots in the order of the array, from "osa 0" for Moottori to "osa 13" for
    // Alusta, so a part written to the wrong line can be told by its number.
    for (std::string* s : slots) *s = "osa " + std::to_string(n++) + " ´äö";
    g.Rengaskunto = 9;
    n = 0;
    for (CheckBox* b : g.Vorsti.machining()) {
        // The first job is done and disabled, the second undone and enabled, the third done and
        // enabled. From the fifth on the pattern repeats.
        b->value = (n + 1) % 2;
        b->enabled = n % 4 != 0;
        ++n;
    }
    g.Tekniikka.Combo6Enabled = false;
    g.Säädöt.maavara1 = "12";
    g.Säädöt.maavara2 = "31";
    g.Säädöt.bar = "1,2";
    g.Vorsti.voitto = "17";
    g.Vorsti.tappio = "5";
    g.Pisteet = -12;
    for (int k = 0; k < 9; ++k) {
        g.Vastustajat[k] = "Vastus " + std::to_string(k);
        g.Tuhatvastustajat[k] = "Tuhat " + std::to_string(k);
    }
    g.tie.Hp2 = "301";
    g.tie.Väli2 = "4,7";
    g.pitkä.hp2 = "512";
    g.pitkä.hp2Tag = "5,5";
    g.Maailma.USA.set(false, "1");
    g.Maailma.Venäjä.set(true, "0");
    g.Maailma.Maailmacup.set(true, "1");
    g.Alku.Taso = 1;
    g.spon.NOS = "3";
    g.spon.Bensa = 2231;
    g.spon.Bensasopimus = true;
    g.Vorsti.Huijari = false;
    g.Viikko = 2;
    g.Kuukausi = 7;
    g.Vuosi = 1984;
    // The empty name in the middle must be written as an item of its own, or the count of 3 would
    // not match the lines after it.
    g.Tekniikka.osat = {"vakio kansi", "", "15´-Kevytmetallivanteet"};
    g.Tekniikka.Combo[1].items = {"a1", "a2", "a3"};
    // Left empty on purpose beside filled lists: its count of zero still has to be written.
    g.Tekniikka.Combo[2].items = {};
    g.Tekniikka.Combo[4].items = {"b"};
    g.Tekniikka.Combo[5].items = {"c1", "c2"};
    g.Tekniikka.Combo[7].items = {"d"};
    g.Tekniikka.Combo[8].items = {"e1", "e2", "e3", "e4"};
    return g;
}

// Each game with the name of its pinned bytes.
inline std::vector<std::pair<std::string, GameRecord>> GoldenGames() {
    std::vector<std::pair<std::string, GameRecord>> games;
    games.emplace_back("dealership", GoldenBaseGame());

    GameRecord painted = GoldenBaseGame();
    painted.Vorsti.Auto = "/maalattu.bmp";
    // Ties the player's picture to the catalogue car Picture25, with no value of its own.
    painted.Kauppa.model = CarModel{"/maalattu.bmp", "Picture25", ""};
    games.emplace_back("painted", painted);

    GameRecord edited = GoldenBaseGame();
    edited.Vorsti.Auto = "/koppa.bmp";
    edited.Kauppa.Oma = "/koppa.bmp";
    edited.Kauppa.OmaTag = "45000";
    // The value here, 40000, differs from the 45000 on sale, so the bytes show which of the two
    // was written.
    edited.Kauppa.model = CarModel{"/koppa.bmp", "Oma", "40000"};
    edited.Edit.Paino = "1320";
    edited.Edit.Veto = "Taka";
    edited.Edit.rating = {"*****", "****", "***", "**", "*", "***"};
    games.emplace_back("edited", edited);

    GameRecord uncoded = GoldenBaseGame();
    // Picture35 is a catalogue picture without a code in the saved game's table, unlike the base
    // game's Picture93.
    uncoded.Vorsti.Auto = "Picture35";
    uncoded.Vorsti.tarra.clear();
    games.emplace_back("uncoded", uncoded);

    GameRecord none = GoldenBaseGame();
    none.Vorsti.Auto.clear();
    none.Vorsti.tarra = "/kuvat/sponsorit/yksi.png";
    none.Tekniikka.osat.clear();
    for (int c : {1, 2, 4, 5, 7, 8}) none.Tekniikka.Combo[c].items.clear();
    games.emplace_back("no car", none);
    return games;
}

}  // namespace vorsti::test
