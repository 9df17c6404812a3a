// The 1000 m race running: the lights, the keys, the race tick with its
// pushing between the cars, and every way the race ends.
#include <algorithm>
#include <string>

#include "game/core/numbers.h"
#include "game/money/money.h"
#include "game/racing/breakdowns.h"
#include "game/racing/pitka.h"
#include "game/racing/pitka_texts.h"
#include "game/racing/race_support.h"
#include "game/racing/slip.h"

namespace vorsti {

using namespace race;
using namespace thousand_texts;

namespace {

int Speed(const GameRecord& g) { return static_cast<int>(Int(Num(g.Säädöt.speed))); }

void StopTimers(PitkäState& p) {
    p.Timer1.stop();
    p.Timer2.stop();
}

void ShowResult(PitkäState& p) {
    p.Tulos = true;
    p.focus = PitkäState::Focus::Command1;
}

void CountTick(PitkäState& p) {
    if (p.Loppuaika != "?") p.Loppuaika = Text(Num(p.Loppuaika) + 1);
}

// The race is over before the line: the race counts as run.
void EarlyEnding(Context& cx) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    g.Tuhatajoja = static_cast<std::int16_t>(g.Tuhatajoja - 1);
    StopTimers(p);
    if (p.Voittaja == kFalseStart && cx.random.pick(5) == 1) {
        g.Lehti.Text1 =
            std::string(kFalseStartNews1) + g.Vorsti.Kuski + std::string(kFalseStartNews2);
        g.Lehti.visible = true;
    }
    p.VoittajaGreen = false;
    ShowResult(p);
}

// The road frame moves on and the next tick comes sooner the faster the car.
struct Pace {
    int frames;
    double interval;  // times `speed`
};
Pace PaceAt(double v) {
    if (v < 100) return {1, 1.7};
    if (v > 1000) return {5, 0.4};
    if (v > 900) return {4, 0.6};
    if (v > 800) return {4, 0.8};
    if (v > 700) return {3, 0.9};
    if (v > 600) return {3, 1.0};
    if (v > 500) return {2, 1.1};
    if (v > 400) return {2, 1.2};
    if (v > 300) return {1, 1.3};
    if (v > 240) return {1, 1.4};
    if (v > 160) return {1, 1.5};
    return {1, 1.6};
}

// km/h from twips per tick: the faster, the less each twip counts.
double KmhFactor(double v) {
    if (v > 1000) return 0.3;
    if (v > 600) return 0.4;
    if (v > 400) return 0.5;
    if (v > 250) return 0.6;
    return 0.7;
}

struct Board {
    const char* text;
    std::uint32_t colour;
    std::uint32_t back;
};
constexpr std::uint32_t kDarkGrey = 0x404040;  // 4210752
constexpr Board kBoards[10] = {
    {"+ Battery +", 0xFFFF00, kDarkGrey}, {"Mobil 1", 0x0000FF, kDarkGrey},
    {"ILTALEHTI", 0xFF0000, kDarkGrey},   {"Play Station", 0xFFFFFF, kDarkGrey},
    {"Outokumpu", 0xFF8000, kDarkGrey},   {"Neste", 0x00FF00, kDarkGrey},
    {"Esso", 0xFFFFFF, 0xFF0000},         {"Shell", 0xFF0000, 0xFFFF00},
    {"Finnair", 0xFFFFFF, 0x0000FF},      {"N.B.K", 0xFF0000, 0x00FF00},
};

// Each applying line acts: the opponent falls back while the player is
// faster and pulls away while it is faster itself.
void RelativeMotion(PitkäState& p) {
    const double v = p.vauhti1;
    const double w = p.vauhti2;
    double& top = p.vastusBox.Top;
    if (v > Int(0.5 * w)) top -= 0.05 * (v - w);
    if (v > Int(w)) top -= 0.1 * (v - w);
    if (v > Int(2 * w)) top -= 0.2 * (v - w);
    if (w > Int(0.5 * v)) top += 0.05 * (w - v);
    if (w > Int(v)) top += 0.1 * (w - v);
    if (w > Int(2 * v)) top += 0.2 * (w - v);
}

bool Overlap(const RoadCar& s, const RoadCar& v) {
    return s.Left + kThousandCarWidth > v.Left && v.Left + kThousandCarWidth > s.Left;
}

}  // namespace

int ThousandPrize(const std::string& level) {
    if (level == "4") return 200;
    if (level == "3") return 400;
    if (level == "2") return 800;
    if (level == "1") return 1200;
    if (level == "0") return 2000;
    // The bottom level "5" (and any level the game does not know) pays the
    // least of all, like the bottom division.
    return 100;
}

void ThousandPreStartTick(Context& cx) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    RaceWorking& r = g.race;
    if (!p.Timer2.running()) return;
    r.Lähtölaskuri += 1;
    if (p.Tulos) {
        StopTimers(p);
        return;
    }
    // Race time runs from the green light.
    if (p.valo1 == StartLight::vihree) CountTick(p);
    switch (r.Lähtölaskuri) {
        case 1:
            p.valo1 = StartLight::punanen;
            break;
        case 2:
            p.valo2 = StartLight::punanen;
            break;
        case 3:
            p.valo3 = StartLight::punanen;
            break;
        case 4:
            p.Timer2.start(Speed(g));
            p.valo1 = p.valo2 = p.valo3 = StartLight::vihree;
            break;
        default:
            break;
    }
    // The opponent goes at the green whether the player does or not.
    if (r.Lähtölaskuri > 4 && !p.Timer1.running()) {
        if (p.vauhti2 <= 2 * Num(p.hp2)) p.vauhti2 = Int(p.vauhti2) + r.Vastusvauhti;
        p.vastusBox.Top += p.vauhti2;
        SlipThousandOpponentEarly(p);
    }
}

void ThousandKeyDown(Context& cx, PitkäKey key) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    RaceWorking& r = g.race;
    // Once the result is up the keyboard belongs to "Sulje".
    if (!p.visible || p.Tulos) return;
    switch (key) {
        case PitkäKey::Left:
            if (r.Ohjaus > -r.Ohjausaskel) {
                r.Ohjaus -= r.Ohjausaskel;
                p.sinäBox.Left -= 3;
            }
            break;
        case PitkäKey::Right:
            if (r.Ohjaus < r.Ohjausaskel) {
                r.Ohjaus += r.Ohjausaskel;
                p.sinäBox.Left += 3;
            }
            break;
        case PitkäKey::Space:
            if (r.Lähtölaskuri > 3) {
                // Once under way Space does nothing: a second launch would
                // restart the tick and overwrite the reaction time.
                if (p.Timer1.running()) break;
                p.Timer1.start(std::max(static_cast<int>(Int(Speed(g) / 3.0)), 1));
                p.valot = false;
                p.Reaktio = Text(0.1 * Num(p.Loppuaika));
                SlipThousandLaunch(p);
                p.Timer2.stop();
            } else {
                StopTimers(p);
                p.slip.player.falseStart = true;
                p.Voittaja = kFalseStart;
                EarlyEnding(cx);
                return;
            }
            break;
        case PitkäKey::Esc:
            p.Tulos = true;
            StopTimers(p);
            p.focus = PitkäState::Focus::Command1;
            p.Voittaja = "Keskeytys!";
            EarlyEnding(cx);
            return;
        case PitkäKey::Ctrl:
            if (Num(g.spon.NOS) > 0 && g.Vorsti.ilokaasu.value && !p.Kaasua) {
                p.Kaasua = true;
                p.Maksu += 100;
                g.Säädöt.Ilovarmuus = true;
                g.spon.NOS = FormatNumber(Int(Num(g.spon.NOS)) - 1);
            }
            break;
        case PitkäKey::Other:
            break;
    }
    if (p.matka < 1 && p.vastusBox.Top >= p.sinäBox.Top) {
        StopTimers(p);
        EarlyEnding(cx);
    }
}

void ThousandRaceTick(Context& cx) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    RaceWorking& r = g.race;
    if (!p.Timer1.running()) return;
    if (p.Tulos) {
        StopTimers(p);
        return;
    }

    ThousandBreakdownDraw(cx);

    const double v = p.vauhti1;
    const Pace pace = PaceAt(v);
    p.Kuva += pace.frames;
    if (p.Kuva > 9) p.Kuva = 1;
    p.Timer1.start(std::max(static_cast<int>(Int(pace.interval * Speed(g))), 1));

    p.mainosTop -= 0.68 * v;
    if (p.mainosTop < -100) {
        p.mainosTop = static_cast<double>(30000 + Int(10000 * cx.random.rnd()) + 1);
        const Board& b = kBoards[std::clamp(cx.random.pick(10), 1, 10) - 1];
        p.text = b.text;
        p.textColour = b.colour;
        p.textBack = b.back;
    }

    p.matka = p.matka - 2 - Int(0.003 * v);
    CountTick(p);

    const std::int64_t kmh = Int(KmhFactor(v) * v);
    if (p.Huippunopeus != "?" && static_cast<double>(kmh) > Num(p.Huippunopeus))
        p.Huippunopeus = FormatNumber(kmh);

    if (p.matka >= 1) {
        if (p.vauhti1 <= Int(2 * static_cast<double>(p.hp)))
            p.vauhti1 = static_cast<double>(Int(p.vauhti1) + Int(1.2 * r.Omavauhti));
        if (p.vauhti2 <= Int(2 * Num(p.hp2)))
            p.vauhti2 = static_cast<double>(Int(p.vauhti2) + Int(1.2 * r.Vastusvauhti));

        RelativeMotion(p);

        p.sinäBox.Left += r.Ohjaus;
        if (p.sinäBox.Left < -10) {
            r.Ohjaus = -r.Ohjaus;
            p.sinäBox.Left += 5;
        }
        if (p.sinäBox.Left > 1800) {
            r.Ohjaus = -r.Ohjaus;
            p.sinäBox.Left -= 5;
        }

        if (g.spon.Bensa < 2220)
            g.spon.Bensa = static_cast<int>(g.spon.Bensa + Int(0.2 * Num(g.Vorsti.Kulutus)) +
                                            Int(0.005 * static_cast<double>(p.hp)));
        if (g.spon.Bensa >= 2220 && p.hp > 5) {
            // Running dry: the car fades and the opponent pulls away.
            p.hp = Int(0.95 * static_cast<double>(p.hp));
            p.vauhti1 = 0.95 * static_cast<double>(Int(p.vauhti1));
            p.vastusBox.Top += 0.5 * p.vauhti2;
            p.vauhti2 += 4;
            p.Keskeytä = true;
        }

        ThousandSwerve(cx);

        const int burn = 6 * g.Säädöt.Suutin + 25;
        if (p.Kaasua && p.KaasuaWidth > burn) {
            p.vastusBox.Top =
                static_cast<double>(Int(p.vastusBox.Top) - p.KaasuaTag + 3 * g.Säädöt.Suutin);
            p.KaasuaWidth -= burn;
            p.Maksu += Int(0.5 * p.KaasuaTag);
            p.vauhti1 = static_cast<double>(Int(p.vauhti1) + 6 * g.Säädöt.Suutin);
            p.matka = p.matka - 2 * g.Säädöt.Suutin;
        }

        if (!(p.vastusBox.Top > Int(p.sinäBox.Top) + kOutOfReach)) {
            ThousandContact(cx);
            SlipThousandTick(p, v);
            return;
        }
    }

    SlipThousandTick(p, v);
    if (p.matka < 1 && p.sinäBox.Top >= p.vastusBox.Top) {
        // The player is ahead at the line (a dead heat counts as a win). The
        // bottom level "5" ends as a win like any other and pays its own
        // small prize.
        StopTimers(p);
        const int prize = ThousandPrize(g.Tuhatsarja);
        p.Palkinto = FormatNumber(prize);
        Earn(g, prize);
        g.Tuhatpisteet[0] = static_cast<std::int16_t>(g.Tuhatpisteet[0] + 1);
    } else if (p.matka < 1 && p.vastusBox.Top >= p.sinäBox.Top) {
        StopTimers(p);
        p.Palkinto = "0";
    } else {
        return;
    }
    EndThousand(cx);
}

void ThousandContact(Context& cx) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    std::int32_t& ohjaus = g.race.Ohjaus;
    RoadCar& s = p.sinäBox;
    RoadCar& v = p.vastusBox;
    const double paino = Num(g.Vorsti.Paino);

    // The opponent keeps to the road.
    if (v.Left > 1800) v.Left -= 10;
    if (v.Left < 0) v.Left += 10;
    // Side by side: the player bounces off and the heavier the car, the
    // harder the opponent is shoved aside and back.
    if (s.Top + 840 > v.Top && v.Top + 840 > s.Top && Overlap(s, v)) {
        ohjaus = -ohjaus;
        s.Left += 2 * ohjaus;
        v.Left = static_cast<double>(Int(v.Left) + Int(0.03 * paino));
        v.Top = static_cast<double>(Int(v.Top) - Int(0.03 * paino));
    }
    // Near the top of the road the player squeezes past toward the middle.
    if (s.Left < 960 && s.Top < 200 && s.Top + 800 > v.Top && s.Top < v.Top + 800 &&
        Overlap(s, v)) {
        s.Top -= 1, v.Top += 50, s.Left += 30, v.Left -= 30;
    }
    if (s.Left > 959 && s.Top < 200 && s.Top + 800 > v.Top && s.Top < v.Top + 800 &&
        Overlap(s, v)) {
        s.Top -= 1, v.Top += 50, s.Left -= 30, v.Left += 30;
    }
    // Running into the opponent's rear pushes it on.
    if (s.Top > 99 && s.Top + 800 > v.Top && v.Top + 100 > s.Top && Overlap(s, v)) {
        s.Top -= 3, v.Top += 35;
        s.Left += 2 * ohjaus;
    }
    // The opponent runs into the player's rear.
    if (s.Top + 200 > v.Top && v.Top + 800 > s.Top && Overlap(s, v)) {
        s.Top += 5, v.Top -= 40;
        s.Left -= 2 * ohjaus;
        v.Left = v.Left + static_cast<double>(Int(10 * cx.random.rnd())) - 8;
    }
    // An opponent ahead moves over into the player's lane.
    if (v.Top > s.Top && v.Left > s.Left) v.Left -= 8;
    if (v.Top > s.Top && s.Left > v.Left) v.Left += 8;
    // An opponent behind gets out of the way.
    if (v.Left < 1500 && s.Top > v.Top && v.Left + 100 > s.Left) v.Left += 10;
    if (v.Left > 300 && s.Top > v.Top && s.Left > v.Left + 100) v.Left -= 10;
    // The steering drift dies down.
    if (ohjaus > 1) ohjaus -= 2;
    if (ohjaus < -1) ohjaus += 2;
}

void EndThousand(Context& cx) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    p.matka = 0;
    StopTimers(p);
    if (Round(10 * Num(p.Ennätysnopeus)) < Round(10 * Num(p.Huippunopeus)))
        p.Ennätysnopeus = p.Huippunopeus;
    if (p.Loppuaika != "?") {
        // Seconds; the reaction time is not added.
        p.Loppuaika = FormatNumber(Int(kThousandSecondsPerTick * Num(p.Loppuaika)));
        if (Round(10 * Num(p.Loppuaika)) < Round(10 * Num(p.Ennätysaika)))
            p.Ennätysaika = p.Loppuaika;
    }
    if (g.Rengaskunto < 1) {
        p.Rikki.emplace_back("Renkaasi räjähtivät");
        g.Kumet.clear();
    }
    if (g.spon.Bensa >= 2220) p.Rikki.emplace_back("Bensa loppui");
    g.Tuhatajoja = static_cast<std::int16_t>(g.Tuhatajoja - 1);
    // A fuel contract fills the tank after every race.
    if (!g.spon.Bensasopimus) g.spon.Bensa = 0;
    if (Num(p.Palkinto) > 0) {
        p.Voittaja = "Voittaja : " + g.Vorsti.Kuski;
        p.VoittajaGreen = true;
    } else {
        p.Voittaja = "Hävisit kilpailun!";
        p.VoittajaGreen = false;
    }
    p.Keskeytä = false;
    ShowResult(p);
}

void AbortThousand(Context& cx) {
    PitkäState& p = cx.g.pitkä;
    // The button can outlive the race it was offered in; a result stands.
    if (p.Tulos) return;
    p.matka = 0;
    p.Keskeytä = false;
    p.Loppuaika = "?";
    p.Huippunopeus = "?";
    StopTimers(p);
    p.Voittaja = "Keskeytit kilpailun";
    p.VoittajaGreen = false;
    ShowResult(p);
}

}  // namespace vorsti
