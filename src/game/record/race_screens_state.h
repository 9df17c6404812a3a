#pragma once
// The race screens `tie` and `pitkä`, the standings `Taulukko`, the world
// map `Maailma`, the class competitions `Osa`, the coupon `veikkaus` and the
// bracket `cup`.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/record/controls.h"
#include "game/record/slip_state.h"

namespace vorsti {

// A timer of a race screen: its interval in ms and whether it runs.
struct RaceTimer {
    int interval = 0;
    bool enabled = false;
    bool running() const { return enabled && interval > 0; }
    void start(int ms) {
        interval = ms;
        enabled = true;
    }
    void stop() {
        interval = 0;
        enabled = false;
    }
    bool operator==(const RaceTimer&) const = default;
};

// A picture on the road `katu`, in twips from the road's top left corner.
struct RoadItem {
    bool visible = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const RoadItem&) const = default;
};

// The three start lights show one of these pictures.
enum class StartLight { musta, punanen, vihree };

// A needle as a line from its pivot to its tip, in twips of its gauge.
struct NeedleTip {
    int x = 0;
    int y = 0;
    bool operator==(const NeedleTip&) const = default;
};

struct TieState : ScreenState {  // background: the road picture `katu`
    // The next opponent, carried over from race to race.
    std::string Hp2;
    std::string Väli2;
    Picture vastus;
    // Accessories bought for the car.
    bool Nopat = false;
    bool Mittaristo = false;
    std::string ratti1Tag;
    // Widths of the player's tyre marks follow the fitted tyres.
    int raita1Width = 0;  // twips
    int raita2Width = 0;
    Picture TulosBackground;

    // Everything below is the race in progress.
    Picture tausta;    // the track's surroundings, drawn per race
    RaceTimer Timer1;  // race tick
    RaceTimer Timer2;  // pre-start tick

    // The cars: pictures, and positions in twips (Top is the distance run).
    Picture sinä;
    RoadItem sinäBox{true, 240, 0, 600, 1050};
    RoadItem vastusBox{true, 1560, 0, 600, 1050};
    Picture tarra2;  // the player's sponsor sticker
    bool tarra2Visible = false;
    Picture tarra3;  // the opponent's sticker
    bool tarra3Visible = false;

    // Tyre marks, left and right of each car.
    RoadItem raita1, raita2, raita3, raita4;
    int raita3Width = 60;
    int raita4Width = 60;

    // Breakdown marks and the hare.
    RoadItem läikkä{false, 0, 0, 200, 100};
    int läikkäTag = 0;  // ticks the patch has grown; 0 = not growing
    RoadItem Palaset;
    RoadItem Hahmo{false, 580, 6960, 390, 300};
    bool HahmoHit = false;  // shows the picture of `Jänis2`

    // The dashboard `taulu` with the lights and gauges.
    bool taulu = false;
    StartLight valo1 = StartLight::musta, valo2 = StartLight::musta, valo3 = StartLight::musta;
    bool analogi = true;     // analogue rev counter shown
    bool digitaali = false;  // digital rev bar shown
    NeedleTip v{30, 630};    // the rev needle's tip; the pivot is (330, 320)
    int w = 0;               // width of the digital bar, 0 to 2000
    NeedleTip Temp{1170, 75}, Oil{570, 160}, Löpö{360, 360};
    bool rattiDrawn = false;  // the rally wheel has been drawn over `analogi`

    // Nitrous bar: shown while nitrous is in use; width = what is left.
    bool Kaasua = false;
    int KaasuaWidth = 900;
    int KaasuaTag = 25;  // push per tick

    bool Keskeytä = false;
    // Which control holds the keyboard: the road, `Keskeytä` or `Command1`.
    enum class Focus { katu, Keskeytä, Command1 } focus = Focus::katu;

    // The race's own numbers (hidden boxes of the screen).
    std::int64_t hp = 0;
    double väli = 0;
    double pito = 0;
    std::string hpTag = "0";  // "1" once the opponent moves
    std::int64_t maksu = 0;   // breakdown risk
    std::int64_t Sabo = 0;    // opponent's breakdown bias

    // Form variables.
    int Kierrokset = 0;
    int Paukkulaskuri = 0;
    int Luisuääni = 0;
    double Huippu = 0;

    // The result panel `Tulos`.
    bool Tulos = false;
    std::string Voittaja = "Kumpi voittaa kilpailun??";
    bool VoittajaGreen = false;
    std::string Loppuaika = "0";
    std::string Palkinto = "0";
    std::string Reaktio;
    std::string Huippunopeus2;
    std::string Ennätysaika = "100";
    std::string Ennätysnopeus = "0";
    std::vector<std::string> Rikki;
    SlipState slip;  // "Aikakortti": both lanes, filled by the ticks
    bool operator==(const TieState&) const = default;
};

// A car on the 1000 m road, in twips from the road's top left corner. A
// larger Top is further down the road.
struct RoadCar {
    double Left = 0;
    double Top = 0;
    bool operator==(const RoadCar&) const = default;
};

struct PitkäState : ScreenState {  // background: none, the road is drawn
    // The next opponent, carried over from race to race: horsepower, the
    // gearing in the tag, and the car.
    std::string hp2 = "50";
    std::string hp2Tag;
    Picture vastus;

    // Everything below is the race in progress.
    RaceTimer Timer1;  // race tick
    RaceTimer Timer2;  // pre-start tick

    Picture sinä;
    RoadCar sinäBox{360, 360};
    RoadCar vastusBox{1560, 360};
    Picture tarra2;  // the player's sponsor sticker
    bool tarra2Visible = false;
    Picture Tarra3;  // the opponent's sticker
    bool Tarra3Visible = false;

    // The start lights, shown until the launch.
    bool valot = false;
    StartLight valo1 = StartLight::musta, valo2 = StartLight::musta, valo3 = StartLight::musta;

    // The roadside board `mainos` and its text `text`, colours as 0xRRGGBB.
    double mainosTop = 1200;
    std::string text;
    std::uint32_t textColour = 0xFFFFFF;
    std::uint32_t textBack = 0x404040;

    int Kuva = 1;               // road frame t1 to t9
    std::int64_t matka = 1000;  // distance left

    // Nitrous bar: shown while nitrous is in use; width = what is left.
    bool Kaasua = false;
    int KaasuaWidth = 900;
    int KaasuaTag = 25;  // push per tick

    bool Keskeytä = false;
    // Which control holds the keyboard: the road or "Sulje".
    enum class Focus { tie, Command1 } focus = Focus::tie;

    // The race's own numbers (hidden boxes of the screen).
    std::int64_t hp = 50;
    double vauhti1 = 0;
    double vauhti2 = 0;
    std::int64_t Maksu = 0;  // breakdown risk

    // The result panel `Tulos`.
    bool Tulos = false;
    std::string Voittaja = "Kumpi voittaa kilpailun??";
    bool VoittajaGreen = false;
    std::string Loppuaika = "0";
    std::string Palkinto = "0";
    std::string Reaktio;
    std::string Huippunopeus = "0";
    std::string Ennätysaika = "400";
    std::string Ennätysnopeus = "0";
    std::vector<std::string> Rikki;
    SlipState slip;  // "Aikakortti": both lanes, filled by the ticks
    bool operator==(const PitkäState&) const = default;
};

struct TaulukkoState : ScreenState {
    Picture vastus;
    Picture Vastus2;
    std::string divisioona;                // `Divisioona`
    std::string aika;                      // `Ajoja`
    std::string divisioonat;               // `Tuhatsarja`
    std::string aikat;                     // `Tuhatajoja`
    std::array<std::string, 10> Paikka{};  // `Paikka1` to `Paikka10`: the division table
    std::array<std::string, 10> Taikka{};  // `Taikka1` to `Taikka10`: the 1000 m table
    // The sabotage order: Tag "1" while an order stands for the next race
    // set up from the hub; the button stays disabled until that setup.
    std::string SaboTag = "0";
    bool SaboEnabled = true;
};

struct MaailmaState : ScreenState {
    TaggedPicture USA{true, "0"}, Englanti{true, "0"}, Saksa{true, "0"}, Ranska{true, "0"},
        Venäjä{true, "0"}, Maailmacup{false, "0"};
    // The competition under the pointer: its name, limit and fee, and an
    // enlarged copy of its flag (the key of the flag, empty = none).
    std::string Nimi = "Valitse osallistumismaa";
    std::string HPRaja;
    std::string Maksaa;
    bool Lippu = false;
    std::string LippuFlag;
};

// The class competitions `Osa`.
struct OsaState : ScreenState {
    std::string Text1;  // the chosen class's description; empty = none chosen
    std::string Maksaa;
    std::string HPRaja;
    bool Osallistu = false;  // enabled: the car may enter the chosen class
    // `Command1` to `Command5`: a won class's button is disabled.
    std::array<bool, 5> classEnabled{true, true, true, true, true};
    bool Command7 = false;  // "Maailman cup": only once every class is won
    Picture kaara;          // copy of the car's picture
};
// The colour of a pick label: light blue while the coupon is filled in, red
// for a wrong pick and green for a right one once the pairs have raced.
enum class PickColour { vaalea, punainen, vihreä };

struct VeikkausState : ScreenState {  // background: /kuvat/punatausta.jpg
    int Width = 4560;                 // twips; 2360 while the coupon shows its results
    // `Picture1` to `Picture10`: the ten cars in five pairs (cars 2j - 1 and
    // 2j), as dealership keys, and whether each is still shown.
    std::array<Picture, 10> cars{};
    std::array<bool, 10> carVisible{};
    std::array<std::string, 10> k{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};  // odds
    // The pick of each pair: "" none, "1" the odd car, "2" the even car.
    std::array<std::string, 5> veto{};
    std::array<PickColour, 5> vetoColour{};
    std::string Veto = "100";     // the stake
    std::string VetoTag = "0";    // the sum of the picked cars' odds
    std::string voitto = "0";     // the payout of a completely right coupon
    std::string voittoTag = "0";  // the number of picks
};

// The bracket `cup` on which every knock-out competition runs.
struct CupState : ScreenState {
    // The caption names the running competition.
    std::string Caption;
    // `Label1` to `Label31`: sixteen first-heat slots, eight, four, the two
    // finalists and the winner. `Label1` is always the player.
    std::array<std::string, 31> Label{};
    std::string ajo = "0";  // the next heat, 1 to 4; 5 once the final is won
    // The picture of the prize: the competition's trophy or flag.
    Picture palkinto;
};

}  // namespace vorsti
