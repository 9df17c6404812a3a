/*
 * Turns the record's tuning into a risk number and carries out what happens when a car fails. The
 * two risk functions only read the record; the player's breakdowns clear the broken part, add a
 * line to `Rikki`, set a new power and zero `Omavauhti`. The quarter-mile functions keep their
 * race state in `tie` and call `OfferAbort`, while the 1000 m ones use `pitkä` and set `Keskeytä`.
 * The swerves act only with `Rengaskunto` below 1 and need the player's car left of the
 * opponent's.
 */
#include "game/racing/breakdowns.h"

#include <string>

#include "game/core/numbers.h"
#include "game/racing/race_support.h"

namespace vorsti {

using namespace race;

namespace {

// Extra risk of each boost setting; other settings add nothing.
std::int64_t BoostRisk(const std::string& bar) {
    struct Row {
        double bar;
        int risk;
    };
    static constexpr Row kRows[] = {{0.8, 25},  {1, 50},  {1.2, 100}, {1.3, 250}, {1.5, 500},
                                    {1.8, 700}, {2, 800}, {2.5, 900}, {3, 1000}};
    // The match is exact, so a setting between two rows, such as 1.1, adds 0 and is not rounded to
    // a neighbour.
    const double b = Num(bar);
    for (const Row& r : kRows)
        if (b == r.bar) return r.risk;
    return 0;
}

// The 1000 m race's boost risk: the highest settings add nothing more.
std::int64_t ThousandBoostRisk(const std::string& bar) {
    struct Row {
        double bar;
        int risk;
    };
    static constexpr Row kRows[] = {{0.8, 15}, {1, 50}, {1.2, 100}, {1.3, 200}, {1.5, 400}};
    // A setting of 1.8 finds no row and adds 0, where 1.5 adds 400.
    const double b = Num(bar);
    for (const Row& r : kRows)
        if (b == r.bar) return r.risk;
    return 0;
}

// The patch or the debris goes under a car.
void MarkUnder(RoadItem& mark, const RoadItem& car) {
    mark.visible = true;
    // Overlaps the car's lower edge by 40: a car at 1000 with a height of 900 gets its mark at
    // 1860.
    mark.Top = car.Top + car.Height - 40;
    mark.Left = car.Left + 50;
}

}  // namespace

std::int64_t QuarterMileRisk(const GameRecord& g, RiskFor kind) {
    const VorstiState& hub = g.Vorsti;
    std::int64_t m = 3 * static_cast<std::int64_t>(g.Hevosvoimat);
    if (hub.rajoitin.value) m += 200;
    if (hub.lukko.value) m += 40;
    if (hub.laskettu.value) m += 100;
    if (hub.avarrettu.value) m += 50;
    m += BoostRisk(g.Säädöt.bar);
    if (g.Säädöt.Ilovarmuus && kind == RiskFor::hubRace) m += 250;
    if (hub.männät.value && m > 100) m -= 100;
    if (!g.Cooler.empty() && m > 50) m -= 50;
    if (kind == RiskFor::worldChampionship) return m;
    if (g.Alku.Taso == 1) m += 200;
    if (g.Alku.Taso == 0) m = Int(static_cast<double>(m) / 2);
    return m;
}

void PlayerBreakdown(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    const int which = cx.random.pick(8);

    const char* listed = nullptr;
    std::string* slot = nullptr;
    std::int64_t power = t.hp;
    bool patch = true;   // a growing oil patch, else debris
    bool noise = false;  // slot 5 loops
    // The cases only choose the part, its listing and the new power; nothing in the record changes
    // until the missing-part check below has passed.
    switch (which) {
        case 1:
            // 30 is the power left, not a share of it; the `Turbo` and `Loota` cases scale `hp`
            // instead, so 500 falls to 200 or 250.
            slot = &g.Moottori, listed = "Alakerta", power = 30, noise = true;
            break;
        case 2:
            slot = &g.Kansi, listed = "Kansi kieroon", power = 30, noise = true;
            break;
        case 3:
            slot = &g.Nokka, listed = "Nokka sileäksi", power = 30, noise = true;
            break;
        case 4:
            if (!g.Vorsti.lukko.enabled) return;
            slot = &g.Perä, listed = "Perä laukesi", power = 20;
            break;
        case 5:
            slot = &g.Turbo, listed = "Turbon laakerit", power = Int(0.4 * t.hp), patch = false;
            break;
        case 6:
            slot = &g.Loota, listed = "Laatikko remonttiin", power = Int(t.hp / 2.0), noise = true;
            break;
        case 8:
            if (!t.Kaasua) return;
            slot = &g.Imusarja, listed = "Imusarja suli", power = Int(0.7 * t.hp), patch = false;
            break;
        default:  // 7: nothing breaks after all
            return;
    }
    if (slot->empty()) return;

    t.Rikki.emplace_back(listed);
    slot->clear();
    t.hp = power;
    if (patch) {
        MarkUnder(t.läikkä, t.sinäBox);
        t.läikkäTag = 1;
    } else {
        MarkUnder(t.Palaset, t.sinäBox);
    }
    if (noise) PlaySlot(cx, 5, true);
    t.maksu -= 1000;
    g.race.Omavauhti = 0;
    OfferAbort(g);
}

void OpponentBreakdown(Context& cx) {
    TieState& t = cx.g.tie;
    // Draws 0.1 to 0.9 in steps of a tenth: with 0.5 an `Hp2` of 300 falls to 150.
    const double f = (Int(9 * cx.random.rnd()) + 1) * 0.1;
    t.Hp2 = FormatNumber(Int(Num(t.Hp2) * f));
    cx.g.race.Vastusvauhti = static_cast<std::int32_t>(Int(0.9 * cx.g.race.Vastusvauhti));
    t.Väli2 = FormatNumber(Int(0.9 * Num(t.Väli2)));
    MarkUnder(t.läikkä, t.vastusBox);
    t.läikkäTag = 1;
    t.Sabo += 2000;
}

void SwerveOnWornTyres(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    if (g.Rengaskunto >= 1) return;
    if (!(t.sinäBox.Top > 500 && t.sinäBox.Left > 0 && t.vastusBox.Left > t.sinäBox.Left)) return;
    const int speed = g.race.Omavauhti;
    // At speed 100 the shift runs from 50 left to 49 right, since half the speed is taken off the
    // draw.
    t.sinäBox.Left =
        static_cast<int>(t.sinäBox.Left + Int(speed * cx.random.rnd()) - Int(0.5 * speed));
    t.hp = Int(0.9 * t.hp);
    OfferAbort(g);
    // The flag lets the sounds start once although the swerve can come back on later ticks.
    if (t.Luisuääni == 0) {
        PlaySlot(cx, 7);
        StopSlot(cx, 10);
        StopSlot(cx, 9);
        PlaySlot(cx, 6, true);
        t.Luisuääni = 1;
    }
}

void FinishLineChecks(Context& cx) {
    GameRecord& g = cx.g;
    if (g.Rengaskunto < 1) {
        g.tie.Rikki.emplace_back("Kumet räjähtivät");
        g.Kumet.clear();
    }
    // The gauge grows as fuel burns; 2220 is the `kEmptyTank` of `spon.h` and has to stay equal to
    // it.
    if (g.spon.Bensa >= 2220) g.tie.Rikki.emplace_back("Bensa loppui");
}

std::int64_t ThousandRisk(const GameRecord& g) {
    const VorstiState& hub = g.Vorsti;
    std::int64_t m = 3 * static_cast<std::int64_t>(g.Hevosvoimat);
    if (hub.rajoitin.value) m += 150;
    if (hub.lukko.value) m += 30;
    if (hub.laskettu.value) m += 60;
    if (hub.avarrettu.value) m += 50;
    m += ThousandBoostRisk(g.Säädöt.bar);
    if (hub.männät.value && m > 100) m -= 100;
    // The intercooler takes 30 off once the risk is above 20, so a small risk
    // can go below zero; a negative risk only makes a breakdown rarer.
    if (!g.Cooler.empty() && m > 20) m -= 30;
    if (g.Alku.Taso == 1) m += 200;
    if (g.Alku.Taso == 0) m = Int(static_cast<double>(m) / 2);
    return m;
}

void ThousandBreakdownDraw(Context& cx) {
    PitkäState& p = cx.g.pitkä;
    // A `Maksu` of 1050 leaves 13950: a draw of 0 is raised to 1 and joins the real 1, giving 2 in
    // 13950. From 15000 up the result never exceeds 1, so each call goes on to draw a case.
    std::int64_t n = Int(static_cast<double>(15000 - p.Maksu) * cx.random.rnd());
    if (n < 1) n = 1;
    if (n == 1) ThousandBreakdown(cx, cx.random.pick(7));
}

void ThousandBreakdown(Context& cx, int which) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    const char* listed = nullptr;
    std::string* slot = nullptr;
    std::int64_t power = p.hp;
    double speed = p.vauhti1;
    switch (which) {
        case 1:
            listed = "Moottorin alakerta", slot = &g.Moottori;
            // Power and speed drop together: an `hp` of 300 and a `vauhti1` of 50 become 120 and
            // 20.
            power = Int(0.4 * static_cast<double>(p.hp)), speed = Int(0.4 * p.vauhti1);
            break;
        case 2:
            listed = "Kierrätit kantesi", slot = &g.Kansi;
            power = Int(0.6 * static_cast<double>(p.hp)), speed = Int(0.5 * p.vauhti1);
            break;
        case 3:
            listed = "Nokka-akseli", slot = &g.Nokka;
            power = Int(0.6 * static_cast<double>(p.hp)), speed = Int(0.5 * p.vauhti1);
            break;
        case 4:
            // Only a car whose rear axle can be changed has one to break.
            if (!g.Tekniikka.Combo6Enabled || g.Perä.empty()) return;
            listed = "Perä laukesi", slot = &g.Perä;
            power = Int(0.5 * static_cast<double>(p.hp)), speed = Int(0.5 * p.vauhti1);
            break;
        case 5:
            if (g.Turbo.empty()) return;
            listed = "Turbon laakerit", slot = &g.Turbo;
            power = 16, speed = Int(0.5 * p.vauhti1);
            break;
        default:
            // Nothing breaks, but the tyres take a race's wear.
            g.Rengaskunto -= 1;
            return;
    }
    // The engine's lower end, the head and the camshaft break even when the
    // part was already gone, and are listed again.
    p.Rikki.emplace_back(listed);
    slot->clear();
    p.hp = power;
    p.vauhti1 = speed;
    g.race.Omavauhti = 0;
    p.Keskeytä = true;
}

void ThousandSwerve(Context& cx) {
    GameRecord& g = cx.g;
    PitkäState& p = g.pitkä;
    // Needs more than 10 `hp`, so the loss of 1 each tick stops at 10 and does not wear the power
    // to nothing.
    if (g.Rengaskunto >= 1 || p.hp <= 10) return;
    if (!(p.sinäBox.Left > 0 && p.sinäBox.Left < p.vastusBox.Left)) return;
    const int push = g.race.Omavauhti;
    p.sinäBox.Left =
        static_cast<double>(Int(p.sinäBox.Left) + Int(push * cx.random.rnd()) - Int(0.5 * push));
    p.hp -= 1;
    p.Keskeytä = true;
}

}  // namespace vorsti
