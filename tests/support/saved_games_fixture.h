#pragma once
// The saved games' tests share this fixture: the format's in tests/game/saves/,
// the saves screen's in tests/game/shell/. The steps that
// go through the screen (`SaveAs`, `Pick`, `Run::open`) are defined with the
// screen's tests, the only ones that take them.
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "game/saves/autosave.h"
#include "game/saves/codes.h"
#include "game/saves/save_folder.h"
#include "game/saves/saved_game.h"
#include "game_fixture.h"

namespace vorsti::test {

inline std::string FileBytes(const Folder& folder, const std::string& rel) {
    const auto path = folder.Find(rel);
    if (!path) return {};
    std::ifstream in(*path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A game in which every value the file holds differs from a new record's.
inline void FillWholeGame(GameRecord& g) {
    g.Alku.Musiikit = 0;
    g.Alku.Tehosteet = 0;
    g.Alku.Reso = 0;
    g.Hevosvoimat = 187;
    g.Raha = -2147483647;
    g.Velka = 12000;
    g.Vorsti.Auto = "Picture93";
    g.Vorsti.Kuski = "Äijä & pojat";
    g.Divisioona = "3";
    g.Tuhatsarja = "2";
    g.Ajoja = 4;
    g.Tuhatajoja = 7;
    for (int k = 0; k < 10; ++k) {
        g.Sarjapisteet[k] = static_cast<std::int16_t>(k + 1);
        g.Tuhatpisteet[k] = static_cast<std::int16_t>(20 - k);
    }
    g.Vorsti.tarra = SponsorLogoPath("Picture3");
    g.Vorsti.Sponsori = "140";
    g.Vorsti.Paino = "1150";
    int n = 0;
    for (TaggedPicture* t : g.Vorsti.trophies()) t->set(n % 2 == 0, n % 3 == 0 ? "1" : "0"), ++n;
    g.Vorsti.Pytty = "2,3";
    const char* parts[] = {"2.3i-4",        "16v kansi",   "kilpanokka",  "2 x Weber",
                           "5-vaihteinen",  "4,11 perä",   "T3 turbo",    "iso cooler",
                           "kilpaimusarja", "4-2-1",       "3´ putkisto", "15´-Kevytmetallivanteet",
                           "slicks",        "kilpa-alusta"};
    std::string* slots[] = {&g.Moottori, &g.Kansi,   &g.Nokka,  &g.Kaasari,  &g.Loota,
                            &g.Perä,     &g.Turbo,   &g.Cooler, &g.Imusarja, &g.Pakosarja,
                            &g.Putkisto, &g.Vanteet, &g.Kumet,  &g.Alusta};
    for (int k = 0; k < 14; ++k) *slots[k] = parts[k];
    g.Rengaskunto = 6;
    n = 0;
    for (CheckBox* b : g.Vorsti.machining()) {
        b->value = n % 2;
        b->enabled = n % 3 != 0;
        ++n;
    }
    // The file keeps the availability of only these; the others stay as
    // they are (a new record's true).
    for (CheckBox* b : {&g.Vorsti.rajoitin, &g.Vorsti.kytkin, &g.Vorsti.putsari, &g.Vorsti.männät,
                        &g.Vorsti.ilokaasu})
        b->enabled = true;
    g.Tekniikka.Combo6Enabled = false;
    g.Säädöt.maavara1 = "14";
    g.Säädöt.maavara2 = "26";
    g.Säädöt.bar = "0,8";
    g.Vorsti.voitto = "11";
    g.Vorsti.tappio = "3";
    g.Pisteet = 4321;
    for (int k = 0; k < 9; ++k) {
        g.Vastustajat[k] = "Kuski " + std::to_string(k);
        g.Tuhatvastustajat[k] = "Pitkä " + std::to_string(k);
    }
    g.pitkä.hp2 = "450";
    g.pitkä.hp2Tag = "6,1";
    g.Maailma.Englanti.set(false, "1");
    g.Maailma.Ranska.set(false, "1");
    g.Alku.Taso = 0;
    g.Vorsti.TasoTag = "0";
    g.Vorsti.TasoCaption = "Aloittelija";
    g.Alku.Vaikeus = "Aloittelija";
    g.spon.NOS = "7";
    g.spon.Bensa = 1300;
    g.spon.Bensasopimus = false;
    g.Vorsti.Huijari = true;
    g.Viikko = 3;
    g.Kuukausi = 11;
    g.Vuosi = 1987;
    g.Tekniikka.osat = {"vakio kansi", "vakio nokka", "13´-Peltivanteet"};
    g.Tekniikka.Combo[1].items = {"a", "b"};
    g.Tekniikka.Combo[2].items = {"c"};
    g.Tekniikka.Combo[4].items = {};
    g.Tekniikka.Combo[5].items = {"d", "e", "f"};
    g.Tekniikka.Combo[7].items = {"g"};
    g.Tekniikka.Combo[8].items = {"h", "i"};
}

// Files that fail at one chosen step of a save.
class FailingFiles : public SaveFiles {
public:
    FailingFiles(const Folder& f, int failAt) : real_(f), failAt_(failAt) {}
    std::optional<std::string> Read(const std::string& rel) override { return real_.Read(rel); }
    bool Write(const std::string& rel, std::string_view bytes) override {
        return step() && real_.Write(rel, bytes);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return step() && real_.Rename(from, to);
    }
    bool Remove(const std::string& rel) override { return real_.Remove(rel); }
    int steps = 0;

private:
    bool step() { return steps++ != failAt_; }
    FolderSaveFiles real_;
    int failAt_;
};

class SavedGamesTest : public GameTest {
protected:
    SavedGamesTest() {
        g.Alku.Musiikit = 0;
        g.Alku.Tehosteet = 0;
        g.Alku.Reso = 0;
        random.fallback = 0.0;
    }
    bool SaveAs(const std::string& name);
    // Picks a file in the list as the player clicks it.
    void Pick(const std::string& file);
    // A new program run on the same folder.
    struct Run {
        GameRecord g;
        ScriptedRandom random;
        RecordingHost host;
        Context cx;
        explicit Run(const Folder& f) : cx{g, random, host, f} {
            g.Alku.Musiikit = 0;
            g.Alku.Tehosteet = 0;
            g.Alku.Reso = 0;
            random.fallback = 0.0;
        }
        void open(const std::string& file);
    };
    std::string Line(const std::string& file, int line) {
        const auto s = DecodeSavedGame(FileBytes(folder, "/Data/Tilanteet/" + file));
        return s.lines.at(std::size_t(line - 1));
    }
};

}  // namespace vorsti::test
