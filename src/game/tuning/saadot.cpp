/*
 * Runs the car adjustment screen: it opens and closes it, takes each control's new value, and
 * keeps the labels and pictures in step. All state lives in the game record, mostly in g.Säädöt,
 * and handlers clamp a value before using it as a table index. OpenSäädöt must come first, since
 * it derives the limits and enabled flags from the fitted parts, and BoostChanged and BuyTips read
 * them later. The nitrous inspection and the tips also take money, after checking that there is
 * enough.
 */
#include "game/tuning/saadot.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"

namespace vorsti {
namespace {

constexpr int kClickSound = 1;
constexpr int kSlideSound = 2;
constexpr int kTickSound = 3;

constexpr std::int32_t kTipsPrice = 5;
constexpr std::int32_t kInspectionPrice = 100;

// Pressure in bar and the tyre picture for each step of a pressure bar:
// a hard tyre stands tall, a soft one bulges.
constexpr std::array<std::string_view, 8> kPressures = {"3,3", "3,0", "2,6", "2,3",
                                                        "2,0", "1,6", "1,3", "1,0"};
// Eight steps share three pictures: steps 0 and 1 use the first, 2 to 5 the second, 6 and 7 the
// third.
constexpr std::array<std::string_view, 8> kTyrePictures = {
    "/kuvat/säädöt/paine1.png", "/kuvat/säädöt/paine1.png", "/kuvat/säädöt/paine2.png",
    "/kuvat/säädöt/paine2.png", "/kuvat/säädöt/paine2.png", "/kuvat/säädöt/paine2.png",
    "/kuvat/säädöt/paine3.png", "/kuvat/säädöt/paine3.png"};

constexpr std::array<std::string_view, 5> kRatios = {"Tosi pitkä", "Pitkä", "Normaali", "Lyhyt",
                                                     "Tosi lyhyt"};
// Indexed by the boost bar's step. These are display texts with decimal commas, and CloseSäädöt
// compares against "1,5", so that entry's spelling matters.
constexpr std::array<std::string_view, 10> kBoost = {"0,7", "0,8", "1", "1,2", "1,3",
                                                     "1,5", "1,8", "2", "2,5", "3"};
constexpr std::array<std::string_view, 4> kMixtures = {"1/4", "2/4", "3/4", "4/4"};

struct SpeedClass {
    std::string_view name;
    std::string_view tick;  // ms
};
// The slowest machines get the shortest tick so the race looks alike on
// every computer. The last class is for the fastest machines.
constexpr std::array<SpeedClass, 8> kSpeedClasses = {{
    {"Alle Pentium taso", "5"},
    {"100-300 Mhz", "11"},
    {"300-600 Mhz", "45"},
    {"600-1000 Mhz", "55"},
    {"1500-2000 Mhz", "70"},
    {"2000-2500 Mhz", "80"},
    {"2500-3000 Mhz", "100"},
    {"Yli 3000 Mhz", "150"},
}};

struct TurboBoost {
    // Must equal a name in Turbos() exactly.
    std::string_view turbo;
    // Highest step of the boost bar, an index into kBoost rather than a pressure.
    int maximum;
};
// "Garret 1" has maximum 6, which reads "1,8" in kBoost. No maximum may exceed 9, the last index
// there.
constexpr std::array<TurboBoost, 8> kTurboBoost = {{
    {"Japanilainen pikkuturbo", 3},
    {"Saksalainen turbo", 4},
    {"Katepillarin turbo", 5},
    {"GM:n remmiahto", 5},
    {"Garret 1", 6},
    {"Twinturbo", 7},
    {"Garretin twinturbo", 8},
    {"Kisa TwinTurbo", 9},
}};

struct FixedSuspension {
    std::string_view name;
    // Position given to both the front and rear bar; the clearance shown is 31 less this, so 10
    // reads as 21.
    int bar;
};
constexpr std::array<FixedSuspension, 4> kFixedSuspensions = {{
    {"vakio alusta", 10},
    {"40 mm alusta", 17},
    {"60 mm alusta", 22},
    {"80 mm alusta", 29},
}};
// Kept out of the fixed table because it sets no bar position: it unlocks the bars instead.
constexpr std::string_view kAdjustableSuspension = "Konin säädettävä";

constexpr std::string_view kNoCar = "Sinulla ei ole autoa...";
constexpr std::string_view kNoWastegate = "Sinulla ei ole hukkaportin säätöä asennettuna";
constexpr std::string_view kNoMoneyForInspection = "Ei ole varaa tarkistuksiin";
constexpr std::string_view kNoMoneyForTips =
    "No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!";
constexpr std::string_view kBoostWarning =
    "1.5 Ahtopaineet saattavat hajoittaa tekniikkasi herkästi";
constexpr std::string_view kTipTiming =
    "Virranjakaja = Vasemmalle ennakkoon, Nostaa kierroksia, mutta vähentää vääntöä. Oikealle "
    "myöhäseen. Ei kierrä niin paljoa, mutta vääntö kasvaa";
constexpr std::string_view kTipSuspension =
    "Äkäinen alusta = Hyvän pidon saamiseksi laske keula maihin, mutta jätä perälle varaa "
    "lähdössä tapahtuvalle väännölle, joka vääntää perän maihin. Pitkille matkoilla on hyvä "
    "käyttää alustaa joka on sopivan matala edestä ja takaa, se varmistaa tasaisen kyydin.";
constexpr std::string_view kTipBoost =
    "Ahtopaineet = Säädä itse mihin haluat, mutta omalla riskillä! Liian suuret paineet "
    "saattavat hajoittaa autosi. Mutta liian pienillä bar:eilla turbosi saattaa olla melko "
    "tehoton. Cooler ja takomännät auttavat kuitenkin tekniikkaa kestämään.";
constexpr std::string_view kTipNitrous =
    "Ilokaasusäädöissä kannattaa antaa seoksen olla pienellä. Suurella seoksella saatat pistää "
    "koko konehuoneen remonttiin. Suuttimella säädetään kuinka nopeaa ilokaasu kulutetaan.";
constexpr std::string_view kTipGearbox =
    "Vaihdelaatikon välityssäätö : Välityssäädöillä säädetään laatikkosi hammasrattaistoa. Eli "
    "saat vaihdettua pyörästön pitkävälitteisiin tai lyhytvälitteisiin rattaistoihin.";

constexpr std::string_view kHelpGauges =
    "Mittaristosta voi valita Viisarimittarin=Analogi, Pykälämittarin=Digitaali sekä "
    "Vakiokierrokset=Ilman mittaria ja kaasunkäyttöä. Vakiokierroksia kannattaa käyttää niillä "
    "koneilla, joilla ei mittaristot toimi. Voit myös valita Vakiokierrokset ja jonku mittarin "
    "samaa aikaa taustalle. Huom! Vakiokierrokset sakottavat jonkuverran auton tehoja lähdössä, "
    "koska kaasu ei ole pohjassa";
constexpr std::string_view kHelpFront = "Keulan maavara";
constexpr std::string_view kHelpRear = "Perän maavara";
constexpr std::string_view kHelpSpeed =
    "Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.";

void Message(Context& cx, std::string_view text) { cx.host.message(std::string(text)); }

// Scroll bars hold whole numbers within their range whatever they are sent.
int Within(int value, int low, int high) { return std::clamp(value, low, high); }

// An empty name in the record means that no turbo is fitted.
bool TurboFitted(const GameRecord& g) { return !g.Turbo.empty(); }

// The clearance labels read 31 less the bar: the bar's top is the lowest car.
void ShowClearance(GameRecord& g) {
    // The labels are written before ShowChassis runs, because it reads the clearances back from
    // these texts.
    SäädötState& s = g.Säädöt;
    s.maavara1 = std::to_string(31 - s.säätö1);
    s.maavara2 = std::to_string(31 - s.säätö2);
    ShowChassis(g);
}

// Builds each candidate name, such as "14´-Aluvanteet", and compares whole texts, so the ´ mark
// must be the one used in the rim tables.
bool RimIn(const std::string& rim, std::string_view kind, int smallest, int largest) {
    for (int inches = smallest; inches <= largest; ++inches)
        if (rim == std::to_string(inches) + "´-" + std::string(kind)) return true;
    return false;
}

}  // namespace

// Without a turbo, or with an unlisted name, the maximum is 1, which still leaves the bar a valid
// range.
int BoostMaximum(const std::string& turbo) {
    for (const TurboBoost& t : kTurboBoost)
        if (turbo == t.turbo) return t.maximum;
    return 1;
}

void ShowTyrePressures(GameRecord& g) {
    SäädötState& s = g.Säädöt;
    // The clamped value is written back, so a stored position outside the eight table entries is
    // corrected before it serves as an index.
    s.Etupainesäätö = Within(s.Etupainesäätö, 0, 7);
    s.Takapainesäätö = Within(s.Takapainesäätö, 0, 7);
    s.Etupaine = kPressures[s.Etupainesäätö];
    s.Eturengas = kTyrePictures[s.Etupainesäätö];
    s.Takapaine = kPressures[s.Takapainesäätö];
    s.Takarengas = kTyrePictures[s.Takapainesäätö];
}

void ShowChassis(GameRecord& g) {
    SäädötState& s = g.Säädöt;
    const double front = NumberOr0(s.maavara1);
    const double rear = NumberOr0(s.maavara2);
    // With both clearances at 21 this is 0.13 * 42 = 5.46 before Int makes it whole.
    s.Korkeus = static_cast<int>(Int(0.13 * (front + rear)));

    // Pictures come in pairs, the mask at n and the picture at n + 1, so these numbers are odd:
    // "14´-Aluvanteet" gives alusta1.png and alusta2.png.
    int wheels = 3;  // every other rim
    if (RimIn(g.Vanteet, "Aluvanteet", 13, 17)) wheels = 1;
    if (RimIn(g.Vanteet, "Hiilikuitu", 13, 16)) wheels = 5;
    int body = 1;                // level
    // Bars at 20 in front and 10 behind give clearances 11 and 21, so the nose is down and
    // kori3.png and kori4.png are used.
    if (front < rear) body = 3;  // nose down
    if (front > rear) body = 5;  // nose up
    const auto file = [](const char* kind, int n) {
        return "/kuvat/säädöt/" + std::string(kind) + std::to_string(n) + ".png";
    };
    s.wheelMask = file("alusta", wheels);
    s.wheelPicture = file("alusta", wheels + 1);
    s.bodyMask = file("kori", body);
    s.bodyPicture = file("kori", body + 1);
}

// Copies both name and tick for the chosen class; position 2 gives "300-600 Mhz" and "45".
void ApplySpeedClass(GameRecord& g) {
    SäädötState& s = g.Säädöt;
    const SpeedClass& c = kSpeedClasses[Within(s.Nopeus, 0, 7)];
    s.teksti = c.name;
    s.speed = c.tick;
}

void OpenSäädöt(Context& cx) {
    GameRecord& g = cx.g;
    SäädötState& s = g.Säädöt;
    PlayMenuSound(cx, kClickSound);
    // Leaves before any state changes, so without a car the current screen stays as it is.
    if (!HasCar(g)) {
        Message(cx, kNoCar);
        return;
    }
    s.visible = true;
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Tekniikka, Cover::työstö, Cover::spon,
                Cover::Taulukko, Cover::veikkaus, Cover::Asetukset, Cover::Osa, Cover::Lehti);

    s.VälityksetEnabled = g.Vorsti.Välitys.value == 1;
    // The maximum has to be set before the clamp: a bar left at 8 by "Garretin twinturbo" drops to
    // 6 when "Garret 1" is now fitted.
    s.bsäätöMax = BoostMaximum(g.Turbo);
    s.bsäätö = Within(s.bsäätö, 0, s.bsäätöMax);
    ShowTyrePressures(g);

    // A nitrous system comes up uninspected every time the screen opens.
    const bool nitrous = g.Vorsti.ilokaasu.value == 1;
    // Ilovarmuus is true while an inspection is still due; without nitrous all three flags are
    // false.
    s.SeosEnabled = s.SuutinEnabled = s.Ilovarmuus = nitrous;

    // Locked unless the adjustable suspension is found below. A fixed one overwrites both bars,
    // while the adjustable one keeps their earlier positions.
    s.säätöEnabled = false;
    for (const FixedSuspension& f : kFixedSuspensions)
        if (g.Alusta == f.name) s.säätö1 = s.säätö2 = f.bar;
    if (g.Alusta == kAdjustableSuspension) s.säätöEnabled = true;
    ShowClearance(g);
}

void CloseSäädöt(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    g.Säädöt.visible = false;
    if (g.Säädöt.bar == "1,5") Message(cx, kBoostWarning);
    g.Vorsti.visible = true;
}

void EtupaineChanged(Context& cx, int value) {
    PlayMenuSound(cx, kTickSound);
    cx.g.Säädöt.Etupainesäätö = Within(value, 0, 7);
    ShowTyrePressures(cx.g);
}

void TakapaineChanged(Context& cx, int value) {
    PlayMenuSound(cx, kTickSound);
    cx.g.Säädöt.Takapainesäätö = Within(value, 0, 7);
    ShowTyrePressures(cx.g);
}

void VälityksetChanged(Context& cx, int value) {
    PlayMenuSound(cx, kSlideSound);
    SäädötState& s = cx.g.Säädöt;
    // Five steps for the five texts in kRatios; the clamp keeps the index valid.
    s.Välitykset = Within(value, 0, 4);
    s.Välitys = kRatios[s.Välitykset];
}

void JakajaChanged(Context& cx, int value) {
    PlayMenuSound(cx, kTickSound);
    // Symmetric range with 0 in the middle; there is no label to refresh.
    cx.g.Säädöt.jakaja = Within(value, -6, 6);
}

void Säätö1Changed(Context& cx, int value) {
    PlayMenuSound(cx, kSlideSound);
    // The range 1 to 30 keeps the shown clearance between 30 and 1, so it never reaches zero.
    cx.g.Säädöt.säätö1 = Within(value, 1, 30);
    ShowClearance(cx.g);
}

void Säätö2Changed(Context& cx, int value) {
    PlayMenuSound(cx, kSlideSound);
    cx.g.Säädöt.säätö2 = Within(value, 1, 30);
    ShowClearance(cx.g);
}

// The bar's position is stored in every case, but the pressure follows it only with both a
// wastegate and a turbo. With a turbo alone the pressure stays at "0,7"; without a turbo it is
// "0", whatever the wastegate.
void BoostChanged(Context& cx, int value) {
    GameRecord& g = cx.g;
    SäädötState& s = g.Säädöt;
    PlayMenuSound(cx, kSlideSound);
    // Uses the maximum set by OpenSäädöt, so with "Twinturbo" a value of 9 is held at 7 and reads
    // "2".
    s.bsäätö = Within(value, 0, s.bsäätöMax);
    const bool turbo = TurboFitted(g);
    s.bar = turbo ? "0,7" : "0";
    if (g.Vorsti.ahto.value != 1) {
        Message(cx, kNoWastegate);
        return;
    }
    // Without a turbo there is nothing to build boost: the wastegate alone
    // must not give a turbo-less engine the power and the risk of one.
    if (!turbo) return;
    s.bar = kBoost[Within(s.bsäätö, 0, 9)];
}

void SeosChanged(Context& cx, int value) {
    PlayMenuSound(cx, kSlideSound);
    SäädötState& s = cx.g.Säädöt;
    s.Seos = Within(value, 0, 3);
    // Four steps, from "1/4" at 0 to "4/4" at 3.
    s.Text1 = kMixtures[s.Seos];
}

void SuutinChanged(Context& cx, int value) {
    PlayMenuSound(cx, kSlideSound);
    cx.g.Säädöt.Suutin = Within(value, 0, 5);
}

// The one bar handler here that plays no sound.
void NopeusChanged(Context& cx, int value) {
    cx.g.Säädöt.Nopeus = Within(value, 0, 7);
    ApplySpeedClass(cx.g);
}

void InspectNitrous(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    // A disabled button takes no click: an inspected system is not paid twice.
    if (!g.Säädöt.Ilovarmuus) return;
    // Exactly 100 is enough. Failing here leaves both the money and the pending inspection
    // untouched.
    if (g.Raha < kInspectionPrice) {
        Message(cx, kNoMoneyForInspection);
        return;
    }
    Spend(g, kInspectionPrice);
    // Clearing this marks the inspection as done until OpenSäädöt sets it again for a car with
    // nitrous.
    g.Säädöt.Ilovarmuus = false;
}

// One payment of 5 buys the whole set: timing and suspension tips for everyone, and boost, nitrous
// and gearbox tips only when the car has the matching equipment.
void BuyTips(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    if (g.Raha < kTipsPrice) {
        Message(cx, kNoMoneyForTips);
        return;
    }
    Spend(g, kTipsPrice);
    Message(cx, kTipTiming);
    Message(cx, kTipSuspension);
    if (TurboFitted(g)) Message(cx, kTipBoost);
    if (g.Vorsti.ilokaasu.value == 1) Message(cx, kTipNitrous);
    // Reads the flag from the last OpenSäädöt, not the car's current equipment.
    if (g.Säädöt.VälityksetEnabled) Message(cx, kTipGearbox);
}

void DigitaaliClicked(Context& cx, bool ticked) {
    GameRecord& g = cx.g;
    SäädötState& s = g.Säädöt;
    s.Check1 = ticked ? 1 : 0;
    // The analogue and digital ticks exclude each other. Check3 is cleared only when Check2 was
    // ticked, so standard revs chosen first can stay on with this gauge behind them.
    if (s.Check2 == 1) s.Check2 = s.Check3 = 0;
    g.tie.digitaali = true;
    g.tie.analogi = false;
}

void AnalogiClicked(Context& cx, bool ticked) {
    GameRecord& g = cx.g;
    SäädötState& s = g.Säädöt;
    s.Check2 = ticked ? 1 : 0;
    // Mirrors DigitaaliClicked: replacing a ticked digital gauge also drops Check3, while
    // otherwise Check3 is left alone.
    if (s.Check1 == 1) s.Check1 = s.Check3 = 0;
    g.tie.digitaali = false;
    g.tie.analogi = true;
}

void VakioClicked(Context& cx, bool ticked) {
    GameRecord& g = cx.g;
    SäädötState& s = g.Säädöt;
    s.Check3 = ticked ? 1 : 0;
    // Unticking brings no gauge back; it leaves the other boxes and the g.tie flags as they are.
    if (!ticked) return;
    // Ticking standard revs removes both gauges, so to have one as well the player must tick it
    // afterwards.
    s.Check1 = s.Check2 = 0;
    g.tie.digitaali = g.tie.analogi = false;
}

// Only shows a text for the clicked label; no setting changes and no sound plays.
void HelpClicked(Context& cx, SäädötHelp which) {
    switch (which) {
        case SäädötHelp::Label9:
            Message(cx, kHelpGauges);
            break;
        case SäädötHelp::maavara1:
            Message(cx, kHelpFront);
            break;
        case SäädötHelp::maavara2:
            Message(cx, kHelpRear);
            break;
        case SäädötHelp::teksti:
            Message(cx, kHelpSpeed);
            break;
    }
}

}  // namespace vorsti
