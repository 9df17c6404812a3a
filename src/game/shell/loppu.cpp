#include "game/shell/loppu.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <string>

#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/sound.h"
#include "game/saves/topten_file.h"
#include "game/shell/alku.h"
#include "game/shell/display.h"
#include "game/shell/topten.h"

namespace vorsti {
namespace {

constexpr int kClickSound = 1;

// The money bonuses: each one counts when `Raha` is above its threshold.
struct MoneyBonus {
    std::int32_t above;
    std::int32_t points;
};
constexpr std::array<MoneyBonus, 6> kMoneyBonuses = {
    {{5000, 1}, {10000, 3}, {100000, 7}, {500000, 8}, {1000000, 10}, {2000000, 20}}};

// The difficulty a player goes on at, by the hub's caption at completion.
struct DifficultyStep {
    std::string_view from;
    std::string_view to;
    std::string_view tag;
    int startScreenTaso;  // -1: the start screen's bar stays where it is
    std::int32_t raha;
};
constexpr std::array<DifficultyStep, 3> kDifficultySteps = {{
    {"Aloittelija", "Normaali", "1", 1, 4000},
    {"Normaali", "Ammattilainen", "2", 2, 3000},
    // The start screen's bar ends at "Ammattilainen": it stays there and
    // only the name beside it says "Mahdoton".
    {"Ammattilainen", "Mahdoton", "3", -1, 2000},
}};

constexpr std::array<std::string_view, 3> kSpecialVehicles = {"Murre", "Traktori", "Mopoauto"};

// The first opponent of a career started again, on the race screen and the
// standings: a slower car than a new game's.
constexpr const char* kFirstOpponent = "Picture2";
constexpr const char* kFirstOpponentHp = "45";
constexpr const char* kFirstOpponentGearing = "3,5";
constexpr int kStripeWidth = 60;  // twips

std::int32_t Saturate(std::int64_t x) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        x, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A count shown on the hub, held to 32 bits so that ten times a difference
// of two stays far inside 64.
std::int64_t Count(const std::string& shown) { return Saturate(Int(NumberOr0(shown))); }

// The steps of the completion, in order.

bool FreezeHub(Context& cx) {
    cx.g.Vorsti.Timer1 = 0;
    cx.g.Vorsti.enabled = false;
    return true;
}

bool HideGaragePanel(Context& cx) {
    cx.g.Vorsti.talli2 = false;
    return true;
}

bool ShowLoppu(Context& cx) {
    cx.g.Loppu.visible = true;
    cx.g.Loppu.background = cx.g.Osa.background;
    return true;
}

bool PutCompletionText(Context& cx) {
    cx.g.Loppu.Lopputext = std::string(CompletionText(cx.g.Vorsti.TasoCaption));
    return true;
}

bool ShowTopten(Context& cx) {
    cx.g.topten.visible = true;
    return true;
}

bool OpenEveryClass(Context& cx) {
    cx.g.Osa.classEnabled.fill(true);
    return true;
}

bool RevealSpecialVehicles(Context& cx) {
    for (std::string_view key : kSpecialVehicles) cx.g.Kauppa.revealed.emplace(key);
    return true;
}

// A table never stored is no failure: the table as it stands (the starting
// table of a new installation) takes the result.
bool ReadTable(Context& cx) {
    const ToptenRead read = LoadTopten(cx);
    return read == ToptenRead::Read || read == ToptenRead::Missing;
}

bool WorkOutScore(Context& cx) {
    cx.g.Pisteet = FinalScore(cx.g);
    return true;
}

bool ShowCurrentGame(Context& cx) {
    cx.g.topten.Nimesi = cx.g.Vorsti.Kuski;
    cx.g.topten.Pisteesi = FormatNumber(static_cast<std::int64_t>(cx.g.Pisteet));
    return true;
}

bool MarkCheater(Context& cx) {
    MarkCheaterName(cx.g);
    return true;
}

bool InsertIntoTable(Context& cx) {
    InsertResult(cx, cx.g.Vorsti.Kuski, FormatNumber(static_cast<std::int64_t>(cx.g.Pisteet)));
    return true;
}

constexpr std::array<CompletionStep, 12> kCompletionSteps = {
    FreezeHub,      HideGaragePanel,       ShowLoppu, PutCompletionText, ShowTopten,
    OpenEveryClass, RevealSpecialVehicles, ReadTable, WorkOutScore,      ShowCurrentGame,
    MarkCheater,    InsertIntoTable,
};

void TakeDifficultyStep(Context& cx) {
    GameRecord& g = cx.g;
    for (const DifficultyStep& step : kDifficultySteps) {
        if (g.Vorsti.TasoCaption != step.from) continue;
        g.Vorsti.TasoCaption = std::string(step.to);
        g.Vorsti.TasoTag = std::string(step.tag);
        if (step.startScreenTaso >= 0)
            SetDifficulty(cx, step.startScreenTaso);
        else
            g.Alku.Vaikeus = std::string(step.to);
        // Set, not added: the new level starts from its own money.
        g.Raha = step.raha;
        return;
    }
    // "Mahdoton" has nowhere harder to go: the level and the money stay.
}

void StartCareerAgain(Context& cx) {
    GameRecord& g = cx.g;
    VorstiState& v = g.Vorsti;
    v.Auto.clear();

    g.Divisioona = "5";
    g.Tuhatsarja = "4";
    g.Ajoja = 10;
    g.Tuhatajoja = 10;
    g.Sarjapisteet[0] = 0;
    g.Tuhatpisteet[0] = 0;

    v.tarra.clear();
    v.Sponsori = "0";
    v.Paino = "0";

    for (TaggedPicture* trophy : v.trophies()) trophy->set(false, "0");
    MaailmaState& m = g.Maailma;
    for (TaggedPicture* country : {&m.USA, &m.Englanti, &m.Saksa, &m.Ranska, &m.Venäjä})
        country->set(true, "0");
    m.Maailmacup.set(false, "0");

    // The intake manifold and the chassis stay with the player.
    v.Pytty.clear();
    for (std::string* slot : {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä,
                              &g.Turbo, &g.Cooler, &g.Pakosarja, &g.Putkisto, &g.Vanteet, &g.Kumet})
        slot->clear();

    g.Säädöt.maavara1 = "20";
    g.Säädöt.maavara2 = "20";
    g.Säädöt.bar = "0";

    g.Sarjapisteet.fill(0);

    v.ilokaasu.value = 0;
    g.Tekniikka.osat.clear();

    g.Rengaskunto = 10;

    for (std::size_t i = 0; i < g.Vastustajat.size(); ++i)
        g.Vastustajat[i] = std::string(kFirstThousandOpponents[i]);

    g.tie.vastus = kFirstOpponent;
    g.Taulukko.vastus = g.tie.vastus;
    g.tie.Hp2 = kFirstOpponentHp;
    g.tie.Väli2 = kFirstOpponentGearing;
    g.tie.raita1Width = kStripeWidth;
    g.tie.raita2Width = kStripeWidth;

    // The hub's figures follow the empty garage at once.
    RequestRecalculation(g);
}

}  // namespace

bool AllTrophiesWon(GameRecord& g) {
    const auto trophies = g.Vorsti.trophies();
    return std::all_of(trophies.begin(), trophies.end(),
                       [](const TaggedPicture* t) { return t->won(); });
}

std::string_view CompletionText(std::string_view tasoCaption) {
    if (tasoCaption == "Normaali") return kNormalLevelText;
    if (tasoCaption == "Ammattilainen") return kProLevelText;
    return kFirstLevelText;
}

std::int32_t FinalScore(const GameRecord& g) {
    std::int32_t score = RoundI32(static_cast<double>(g.Pisteet) + 0.2 * g.Hevosvoimat);
    for (const MoneyBonus& bonus : kMoneyBonuses)
        if (g.Raha > bonus.above) score = Saturate(std::int64_t{score} + bonus.points);
    const std::int64_t margin = Count(g.Vorsti.voitto) - Count(g.Vorsti.tappio);
    return Saturate(std::int64_t{score} + 10 * margin);
}

void RunCompletionSteps(Context& cx, std::span<const CompletionStep> steps) {
    bool told = false;
    for (const CompletionStep step : steps) {
        bool done = false;
        try {
            done = step(cx);
        } catch (const std::exception&) {
            done = false;
        }
        if (done || told) continue;
        told = true;
        cx.host.message(std::string(kCompletionFailed));
    }
}

void CompleteGame(Context& cx) { RunCompletionSteps(cx, kCompletionSteps); }

void GoOnPlaying(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    cx.host.message(std::string(kGoingOn));
    g.Loppu.visible = false;
    if (g.Jatkokerrat < std::numeric_limits<std::int32_t>::max()) ++g.Jatkokerrat;
    g.Vorsti.Timer1 = kStatusIntervalAfterGoingOn;
    g.Vorsti.enabled = true;
    TakeDifficultyStep(cx);
    StartCareerAgain(cx);
}

void EndFromLoppu(Context& cx) {
    PlayMenuSound(cx, kClickSound);
    if (cx.host.message(std::string(kEndQuestion), std::string(kEndTitle), Buttons::YesNo) !=
        Answer::Yes)
        return;
    StopAndReleaseMusic(cx);
    cx.g.pitkä.visible = false;
    cx.g.tie.visible = false;
    RestoreDisplay(cx);
    cx.host.quit();
}

}  // namespace vorsti
