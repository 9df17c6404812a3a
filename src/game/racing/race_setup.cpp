// Launching a quarter-mile race from the hub and setting it up.
#include <algorithm>
#include <limits>
#include <string>

#include "game/cars/vehicle_pictures.h"
#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/money/spon.h"
#include "game/racing/breakdowns.h"
#include "game/racing/picture_size.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_support.h"
#include "game/racing/readiness.h"
#include "game/racing/slip.h"
#include "game/racing/veikkaus.h"
#include "game/saves/codes.h"

namespace vorsti {

using namespace race;

namespace {

// A car's box sizes itself to its picture; a missing picture keeps a
// car-sized box so that the race still runs.
void SizeToPicture(const Folder& folder, const Picture& picture, RoadItem& box) {
    // At 15 twips to the pixel, the fallback box of 600 by 1050 is a picture of 40 by 70 pixels.
    // The assertion proves that a side of up to kMaxPictureSide pixels can be multiplied without
    // overflowing an int.
    constexpr int kTwipsPerPixel = 15;
    static_assert(kMaxPictureSide <= std::numeric_limits<int>::max() / kTwipsPerPixel);
    box.Width = 600;
    box.Height = 1050;
    if (picture.empty()) return;
    // A name starting with a slash or backslash is already a path and is used as it stands; any
    // other goes through VehiclePicturePath. If no size can be read, the fallback box stays.
    const std::string path =
        picture[0] == '/' || picture[0] == '\\' ? picture : VehiclePicturePath(picture);
    if (const auto size = PictureFileSize(folder, path)) {
        box.Width = size->width * kTwipsPerPixel;
        box.Height = size->height * kTwipsPerPixel;
    }
}

// Shifts the choice of road background by class. A class not listed gets 0 and so draws from
// pictures 1 to 3.
int DivisionOffset(const std::string& d) {
    if (d == "4" || d == "3") return 1;
    if (d == "2") return 2;
    if (d == "1" || d == "Funny") return 3;
    if (d == "TopFuel") return 4;
    return 0;
}

// The engine note by cylinder count. Counts the sound set has no sample for
// take the nearest one: five like four, ten and twelve like eight.
const char* EngineSample(int cylinders, int hp) {
    // Horsepower counts only in this lowest group, which also takes a cylinder count of 0.
    if (cylinders <= 5) return hp < 100 ? "/äänet/mopo.wav" : "/äänet/s4.wav";
    if (cylinders <= 7) return "/äänet/s6.wav";
    return "/äänet/v8.wav";
}

// A bound belongs to the wider band: 110 gives 75, 250 gives 90 and 400 gives 100.
int MarkWidthFor(double hp2) {
    if (hp2 < 110) return 60;
    if (hp2 < 250) return 75;
    if (hp2 < 400) return 90;
    return 100;
}

}  // namespace

namespace race {

// Needs both pictures chosen beforehand, and must run before PlaceMarks, which works out the
// right-hand marks from the box widths.
void SizeCars(Context& cx) {
    TieState& t = cx.g.tie;
    SizeToPicture(cx.folder, t.sinä, t.sinäBox);
    SizeToPicture(cx.folder, t.vastus, t.vastusBox);
}

void StartEngineSound(Context& cx) {
    GameRecord& g = cx.g;
    if (!EffectsOn(g)) return;
    const int cylinders = static_cast<int>(NumberOr0(g.Vorsti.Pytty));
    if (cx.host.soundSetSlot(SoundControl::tie, 10)) {
        cx.host.soundLoadSample(SoundControl::tie, EngineSample(cylinders, g.Hevosvoimat));
        cx.host.soundSetFrequency(SoundControl::tie, 11900);
        cx.host.soundPlaySample(SoundControl::tie, true);
    }
    // The turbo has a slot of its own and plays even when slot 10 could not be set.
    if (!g.Turbo.empty()) PlaySlot(cx, 9, true);
}

// Removes what the last race left behind, such as the 8001 that EarlyEnd gives the player's Top
// and its falseStart mark in `slip`. The spill `läikkä` keeps its place but is hidden and gets its
// starting size back.
void ClearRoad(TieState& t) {
    t.sinäBox.Top = 0;
    t.vastusBox.Top = 0;
    for (RoadItem* mark : {&t.raita1, &t.raita2, &t.raita3, &t.raita4}) mark->Height = 0;
    t.läikkäTag = 0;
    t.läikkä = RoadItem{false, t.läikkä.Left, t.läikkä.Top, 200, 100};
    t.Palaset.visible = false;
    t.Rikki.clear();
    t.KaasuaWidth = 900;
    t.Kaasua = false;
    t.Keskeytä = false;
    t.slip = {};
}

void DrawOpponentSticker(Context& cx) {
    TieState& t = cx.g.tie;
    t.tarra3Visible = false;
    if (cx.random.pick(2) == 2) {
        // pick counts from 1, so a draw of 1 to 15 becomes index 0 to 14.
        t.tarra3 = SponsorLogoPath(kOpponentLogos[cx.random.pick(15) - 1]);
        t.tarra3Visible = true;
    }
}

void PlaceMarks(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    const VorstiState& hub = g.Vorsti;
    // The opponent's mark width comes from its power and must be known before raita4.Left is
    // worked out below.
    t.raita3Width = t.raita4Width = MarkWidthFor(Num(t.Hp2));

    // Left marks sit by the car's left wheels, right marks by its right ones.
    t.raita1.Left = t.sinäBox.Left + 25;
    t.raita3.Left = t.vastusBox.Left + 25;
    t.raita2.Left = static_cast<int>(Int(t.sinäBox.Left + t.sinäBox.Width - (t.raita2Width + 25)));
    // With Left 1560, a box 600 wide and a mark 75 wide, this gives 1560 + 600 - 100 = 2060: the
    // mark ends 25 twips inside the car's right edge, as raita3 starts 25 inside the left.
    t.raita4.Left =
        static_cast<int>(Int(t.vastusBox.Left + t.vastusBox.Width - (t.raita4Width + 25)));

    // `lukko` is read twice: `enabled` decides how far down the player's marks start, `value`
    // whether both sides leave a mark or just one, drawn at random.
    const int playerMarkTop = hub.lukko.enabled ? 120 : 500;
    t.raita1.Top = t.raita2.Top = playerMarkTop;
    t.raita3.Top = t.raita4.Top = 120;
    if (hub.lukko.value) {
        t.raita1.visible = t.raita2.visible = true;
    } else {
        const bool right = cx.random.pick(2) == 1;
        t.raita2.visible = right;
        t.raita1.visible = !right;
    }
    // Draw 1 leaves only the right mark and draw 2 only the left; the other two draws show both.
    switch (cx.random.pick(4)) {
        case 1:
            t.raita4.visible = true, t.raita3.visible = false;
            break;
        case 2:
            t.raita3.visible = true, t.raita4.visible = false;
            break;
        default:
            t.raita3.visible = t.raita4.visible = true;
            break;
    }
}

// Gives 1 to 4. The bounds are strict, so 600 hp still gives 2 and 601 gives 3; the extra step
// needs all four engine parts together, which takes a 700 hp engine to 4.
int RevStep(const GameRecord& g) {
    const VorstiState& hub = g.Vorsti;
    int step = 1;
    if (g.Hevosvoimat > 600)
        step = 3;
    else if (g.Hevosvoimat > 200)
        step = 2;
    if (hub.laskettu.value && hub.avarrettu.value && hub.venttiilit.value && hub.vauhtipyörä.value)
        step += 1;
    return step;
}

}  // namespace race

// The other screens are closed before anything is checked, so a refused launch closes them as
// well. Nothing of the race itself is changed until RaceReady has agreed.
void LaunchQuarterMile(Context& cx) {
    GameRecord& g = cx.g;
    Click(cx);
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Tekniikka, Cover::työstö, Cover::Säädöt,
                Cover::spon, Cover::Taulukko, Cover::Asetukset, Cover::veikkaus, Cover::Lehti);
    g.Maailma.visible = false;

    if (g.spon.Bensa >= 2220) {
        cx.host.message("Ei sinulla ole bensaa osallistua kisoihin!!");
        return;
    }
    if (!HasCar(g)) {
        cx.host.message("Sinulla ei ole autoa...");
        return;
    }
    // A race already under way, or the 1000 m screen open: nothing to do.
    if (g.tie.Timer1.interval != 0 || g.tie.Timer2.interval != 0 || g.pitkä.visible) return;
    if (!RaceReady(cx)) return;
    SetUpQuarterMile(cx);
}

void SetUpQuarterMile(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    VorstiState& hub = g.Vorsti;

    g.Vetotila = 0;

    // The draw of 1 to 3 plus the class offset gives 1 to 7, and anything above 5 becomes picture
    // 6. Division 2 (offset 2) gets 3 to 5; TopFuel (offset 4) gets 5 or 6, with 6 on two of its
    // three draws.
    const int sum = static_cast<int>(Int(3 * cx.random.rnd())) + 1 + DivisionOffset(g.Divisioona);
    const int background = sum < 2 ? 1 : sum > 5 ? 6 : sum;
    t.tausta = "/kuvat/tietausta_" + std::to_string(background) + ".jpg";

    // The start screen's bar only reaches 2: "Mahdoton" races as 2 there.
    const int tag = Difficulty(g);
    if (tag != g.Alku.Taso) g.Alku.Taso = std::clamp(tag, 0, 2);

    StartEngineSound(cx);

    g.race.Vaihde = 1;
    t.visible = true;
    t.focus = TieState::Focus::katu;
    hub.visible = false;
    // The tyres wear by one at the set-up, so a race abandoned later has cost them too.
    g.Rengaskunto -= 1;
    // The screen coming up: revs at rest, the player's car in place.
    t.Kierrokset = 0;
    t.sinä = hub.Auto;

    t.Loppuaika = "0";
    t.Palkinto = "0";
    t.hpTag = "0";
    g.spon.visible = false;

    // Only the pre-start timer is started here. Its interval is twice the whole part of the speed
    // setting: "25" gives 50.
    t.Timer2.start(2 * static_cast<int>(Int(Num(g.Säädöt.speed))));
    g.pitkä.Timer1.stop();
    g.pitkä.Timer2.stop();

    t.valo1 = t.valo2 = t.valo3 = StartLight::musta;
    t.taulu = true;
    t.sinä = hub.Auto;
    SizeCars(cx);

    g.race.Omavauhti = 1;
    g.race.Vastusvauhti = 1;
    g.race.Lähtölaskuri = 0;
    ClearRoad(t);
    t.sinäBox.Left = 240;
    t.vastusBox.Left = 1560;
    SlipQuarterMileLine(t);

    t.HahmoHit = false;
    t.Hahmo.visible = cx.random.pick(20) == 1;

    static constexpr int kPush[4] = {10, 25, 40, 60};
    // The clamp keeps the index inside the four entries whatever Seos holds: 2 gives 40, and 7 is
    // treated as 3 and gives 60.
    t.KaasuaTag = kPush[std::clamp(g.Säädöt.Seos, 0, 3)];

    DrawOpponentSticker(cx);
    // Depends on the sizes from SizeCars and on both Left values set above. It also reads Hp2
    // before sabotage lowers it, so the marks keep the width of the opponent's full power.
    PlaceMarks(cx);

    t.maksu = QuarterMileRisk(g);

    g.race.Kierrosaskel = RevStep(g);

    // Working copies for this race: the cut to `väli` under sabotage below does not reach the
    // hub's own value.
    t.hp = g.Hevosvoimat;
    t.väli = Num(hub.Väli);
    t.pito = Num(hub.Pito);

    // The sponsor pays the whole marks of its sum ("40,8" pays 40, "-3,2"
    // takes 4), whatever the race brings.
    Earn(g, Int(Num(hub.Sponsori)));

    t.tarra2 = hub.tarra;
    t.tarra2Visible = !hub.tarra.empty();

    TaulukkoState& table = g.Taulukko;
    if (Num(table.SaboTag) != 0) {
        // Being caught, one draw in four, does not call the sabotage off: the opponent's cut below
        // applies either way. The engine is cleared at once, but the race goes on with the power
        // already copied to `hp`.
        if (cx.random.pick(4) == 1) {
            cx.host.message(
                "Jäit sabotoinnista kiinni. Menetit edelliset pisteesi, ja tämän kisan jälkeen "
                "moottorisi.Lisäksi sait 2000 mk sakot!!");
            Spend(g, 2000);
            g.Moottori.clear();
            g.Sarjapisteet[0] = 0;
        }
        // The opponent keeps 30 per cent of its power, cut to a whole number: 205 becomes 61.5 and
        // is stored as 61.
        t.Hp2 = FormatNumber(Int(0.3 * Num(t.Hp2)));
        t.väli = Boxed(t.väli - 0.2);
        t.Sabo = 50;
    } else {
        t.Sabo = 0;
    }
    // An order used up by a cup race kept the button disabled until now.
    table.SaboEnabled = true;
}

}  // namespace vorsti
