// The keys, the pre-start tick and the race tick of the quarter mile.
#include <algorithm>
#include <string>

#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/racing/breakdowns.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_support.h"
#include "game/racing/slip.h"

namespace vorsti {

using namespace race;

namespace {

constexpr int kRevBar[29] = {0,    50,   100,  150,  200,  250,  300,  350,  400,  450,
                             500,  600,  650,  700,  850,  900,  950,  1000, 1050, 1100,
                             1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
constexpr NeedleTip kRevNeedle[29] = {
    {30, 630},  {30, 530},  {30, 480},  {30, 430},  {30, 360},  {30, 330},  {30, 240},  {30, 180},
    {30, 120},  {30, 90},   {90, 30},   {120, 30},  {180, 30},  {240, 30},  {320, 30},  {360, 30},
    {420, 30},  {480, 30},  {530, 90},  {600, 120}, {600, 180}, {600, 240}, {600, 280}, {600, 360},
    {600, 420}, {600, 480}, {600, 530}, {600, 600}, {560, 670}};

int Speed(const GameRecord& g) { return static_cast<int>(Int(Num(g.Säädöt.speed))); }

void ExtraGauges(GameRecord& g) {
    TieState& t = g.tie;
    const int h = g.spon.Bensa;
    if (h < 300)
        t.Löpö = {360, 360};
    else if (h >= 600 && h < 900)
        t.Löpö = {480, 240};
    else if (h >= 900 && h < 1200)
        t.Löpö = {240, 120};
    else if (h >= 1200 && h < 1500)
        t.Löpö = {240, 0};
    else if (h >= 1500 && h < 1800)
        t.Löpö = {120, 120};
    else if (h >= 1800 && h < 2100)
        t.Löpö = {0, 240};
    else if (h >= 2100)
        t.Löpö = {120, 360};
    const int k = t.Kierrokset;
    if (k < 5)
        t.Oil = {570, 160};
    else if (k <= 11)
        t.Oil = {650, 80};
    else if (k <= 17)
        t.Oil = {735, 0};
    else if (k <= 24)
        t.Oil = {840, 40};
    else
        t.Oil = {880, 90};
    if (k < 4)
        t.Temp = {1170, 75};
    else if (k <= 24)
        t.Temp = {1215, 0};
    else
        t.Temp = {1265, 75};
}

// The opponent's car moves one tick's worth.
void MoveOpponent(GameRecord& g) {
    TieState& t = g.tie;
    const double hp2 = Num(t.Hp2);
    const double väli2 = Num(t.Väli2);
    // The cap is tested before the step, so the last step may pass it. With Hp2 200 and Väli2 3
    // the speed gains 4.2 a tick, rounded from 0 to 4, for as long as it is at most 300.
    if (g.race.Vastusvauhti <= Int(1.5 * hp2))
        g.race.Vastusvauhti =
            static_cast<std::int32_t>(Round(g.race.Vastusvauhti + väli2 * (0.007 * hp2)));
}

void CountTick(TieState& t) {
    if (t.Loppuaika != "?") t.Loppuaika = Text(Num(t.Loppuaika) + 1);
}

}  // namespace

int DigitalBarWidth(int k) { return kRevBar[std::clamp(k, 0, 28)]; }
NeedleTip AnalogueNeedleTip(int k) { return kRevNeedle[std::clamp(k, 0, 28)]; }

// Shows the revs and pulls them back when too high, adding to maksu, which raises the breakdown
// chance in RaceTick. With rajoitin at 0, revs of 27 or more fall to 25 and cost 1 or 2; otherwise
// 28 is allowed, and 30 becomes 28 at a cost of 4 or 5. Negative revs change nothing.
void UpdateRevGauge(GameRecord& g) {
    TieState& t = g.tie;
    const bool digital = t.digitaali;
    const int k = t.Kierrokset;
    if (k < 0) return;
    int shown = k;
    if (g.Vorsti.rajoitin.value == 0) {
        if (k >= 27) {
            // The limiter cuts in: the gauge stays where it was.
            t.Kierrokset = 25;
            t.maksu += digital ? 1 : 2;
            return;
        }
    } else if (k > 28) {
        t.Kierrokset = 28;
        t.maksu += digital ? 4 : 5;
        shown = 28;
    }
    if (digital)
        t.w = DigitalBarWidth(shown);
    else
        t.v = AnalogueNeedleTip(shown);
}

void RaceKeyDown(Context& cx, RaceKey key) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    // Once the result is up the keyboard belongs to "Sulje".
    if (!t.visible || t.Tulos) return;
    RaceWorking& r = g.race;
    switch (key) {
        case RaceKey::Esc:
            // Each tick function returns at once when its timer is stopped, so stopping both keeps
            // the race from running on after GiveUp.
            t.Timer1.stop();
            t.Timer2.stop();
            r.Lähtölaskuri = 0;
            t.Voittaja = "Keskeytit kilpailun";
            t.VoittajaGreen = false;
            t.vastusBox.Top = 10000;
            t.taulu = false;
            GiveUp(cx);
            return;
        case RaceKey::Space:
            // The count rises by 2 per pre-start tick and the third red light comes at 60, so 64
            // is still a false start and 66 is not.
            if (r.Lähtölaskuri <= 64) {
                t.Timer1.stop();
                t.Timer2.stop();
                r.Lähtölaskuri = 0;
                t.taulu = false;
                t.Voittaja = "Varaslähtö";
                t.VoittajaGreen = false;
                t.slip.player.falseStart = true;
                GiveUp(cx);
            } else if (t.taulu) {
                PlaySlot(cx, 3);
                // A car without a gearbox figure races in one gear.
                r.Vaihtoraja =
                    static_cast<std::int32_t>(Round(1.5 * t.hp / std::max(g.Vaihteet, 1)));
                if (t.Kierrokset < 4) t.Kierrokset = 4;
                t.taulu = false;
                t.Timer2.stop();
                t.Timer1.start(Speed(g));
                t.Reaktio = Text(0.01 * r.Lähtölaskuri);
                SlipQuarterMileLaunch(t, r.Lähtölaskuri);
                // Launch revs trade grip for pull. With väli 3, pito 10 and 20 revs, väli stays 3
                // * 1 = 3 and pito drops to 10 - 6 = 4; at 10 revs they become 1.5 and 7.
                t.väli = Boxed(Int(t.väli) * (0.05 * t.Kierrokset));
                t.pito = Boxed(Int(t.pito) - 0.3 * t.Kierrokset);
                if (t.väli < 1) t.väli = 1;
            }
            return;
        case RaceKey::Up:
            // This key works only before the launch; after it RaceTick works the revs out.
            // PreStartTick takes the same step off each tick, so the key must keep coming to hold
            // them.
            if (!t.Timer1.running()) {
                t.Kierrokset += r.Kierrosaskel;
                t.Paukkulaskuri = 0;
            }
            return;
        case RaceKey::Ctrl:
            // Kaasua stays set, so a second press uses no further charge. From a maksu of 0, the
            // added 100 makes 301 of RaceTick's 1,550,000 draws a breakdown instead of 1.
            if (Num(g.spon.NOS) > 0 && g.Vorsti.ilokaasu.value && !t.Kaasua &&
                r.Lähtölaskuri > 64) {
                t.Kaasua = true;
                t.maksu += 100;
                g.Säädöt.Ilovarmuus = true;
                g.spon.NOS = FormatNumber(Int(Num(g.spon.NOS)) - 1);
            }
            return;
        case RaceKey::Other:
            return;
    }
}

// Counts the lights down while the player revs, and goes on after green for as long as the player
// waits, moving the opponent alone.
void PreStartTick(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    RaceWorking& r = g.race;
    if (!t.Timer2.running()) return;

    // The sound calls below stay silent without a device; the revs, the
    // gears and the backfire count go on all the same.
    if (EffectsTicked(g)) {
        const int rate = 1000 * t.Kierrokset + 9000;
        SlotRate(cx, 10, rate);
        SlotRate(cx, 9, rate);
        if (t.Kierrokset > 5 && t.Paukkulaskuri > 7 && cx.random.pick(4) == 1) PlaySlot(cx, 11);
        t.Paukkulaskuri += 1;
    }
    if (g.Säädöt.Check3) {
        t.Kierrokset = 20;
        if (t.digitaali) t.w = 1200;
        if (g.Säädöt.Check2) t.v = {600, 180};
    }
    UpdateRevGauge(g);
    if (t.Kierrokset > 24) t.maksu += 1;
    if (t.ratti1Tag == "1") t.rattiDrawn = true;
    // The revs fall after the gauge has shown them. A step may take them below zero, where this
    // line leaves them until the Up key raises them.
    if (t.Kierrokset >= 0) t.Kierrokset -= r.Kierrosaskel;
    r.Lähtölaskuri += 2;

    // Int(5 * rnd) gives 0 to 4, so at Taso 0 a waiting opponent sets off on one tick in five
    // after green.
    const int d = static_cast<int>(Int(5 * cx.random.rnd())) - g.Alku.Taso;
    const int e = cx.random.pick(30);

    if (t.Mittaristo) ExtraGauges(g);

    if (r.Lähtölaskuri == 20) {
        t.valo1 = StartLight::punanen;
        t.Luisuääni = 0;
        PlaySlot(cx, 1);
    } else if (r.Lähtölaskuri == 40) {
        PlaySlot(cx, 1);
        t.valo2 = StartLight::punanen;
    } else if (r.Lähtölaskuri == 60) {
        PlaySlot(cx, 1);
        t.valo3 = StartLight::punanen;
        g.Taulukko.SaboTag = "0";
    } else if (r.Lähtölaskuri == 80) {
        if (e == 1 && t.valo3 == StartLight::punanen) {
            EarlyEnd(cx, true);
            return;
        }
        t.valo1 = t.valo2 = t.valo3 = StartLight::vihree;
        PlaySlot(cx, 2);
        // The timer restarts at the race's own interval, so an opponent moving here keeps the pace
        // it has in RaceTick.
        t.Timer2.start(Speed(g));
    }

    if (t.valo1 != StartLight::vihree) return;
    if (d == 1 && t.hpTag == "0") t.hpTag = "1";
    if (t.hpTag != "1") return;
    MoveOpponent(g);
    const double hp2 = Num(t.Hp2);
    if (t.vastusBox.Top < Num(t.Väli2) * (0.5 * hp2)) {
        t.raita3.Height += r.Vastusvauhti;
        t.raita4.Height += r.Vastusvauhti;
    }
    t.vastusBox.Top += r.Vastusvauhti;
    CountTick(t);
    SlipQuarterMileOpponentEarly(t, r.Lähtölaskuri, r.Vastusvauhti);
    if (t.vastusBox.Top > 8000) {
        t.Timer1.stop();
        EarlyEnd(cx, false);
    }
}

void RaceTick(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    RaceWorking& r = g.race;
    if (!t.Timer1.running()) return;

    // Either draw brings a breakdown when it comes out below 1. For b, a Sabo of 99 makes that 100
    // of 4000 values, against one value at Sabo 0.
    const std::int64_t a = Int(1550000 * cx.random.rnd()) - 3 * t.maksu;
    const std::int64_t b = Int(4000 * cx.random.rnd()) - t.Sabo;
    if (a < 1) PlayerBreakdown(cx);

    bool gripLost = false;
    // The sound calls below stay silent without a device; the revs, the
    // gears and the backfire count go on all the same.
    if (EffectsTicked(g)) {
        const int rate = 1000 * t.Kierrokset + 9000;
        SlotRate(cx, 10, rate);
        SlotRate(cx, 5, rate);
        SlotRate(cx, 9, rate);
        // At 300 hp, väli 3 and gear 1 the revs gain (180 + 3 - 5) * 0.01 = 1.78, so 10 becomes
        // 12. Each higher gear slows the climb.
        t.Kierrokset = static_cast<int>(
            Round(t.Kierrokset + (0.6 * static_cast<double>(t.hp) + t.väli - 5 * r.Vaihde) * 0.01));
        if (t.Kierrokset > r.Vaihtoraja) {
            t.Kierrokset = 5;
            r.Vaihde += 1;
            gripLost = cx.random.pick(4) == 1;
            if (gripLost) PlaySlot(cx, 11);
            if (!g.Turbo.empty()) PlaySlot(cx, 8);
        }
    }
    if (t.vastusBox.Top > 9000) t.Keskeytä = true;
    if (gripLost) t.pito = Int(t.pito) - 1;
    if (b < 1 && !t.läikkä.visible) OpponentBreakdown(cx);
    SwerveOnWornTyres(cx);

    // Bensa counts fuel used, not fuel left. Kulutus 10, 300 hp and väli 3 use 2 + 6 + 1.2 = 9.2,
    // so 100 becomes 109. From 2220 on the tank is empty and the power drops by a fifth each tick,
    // 300 to 240 to 192.
    if (g.spon.Bensa < 2220) {
        const double use =
            0.2 * Num(g.Vorsti.Kulutus) + Int(0.02 * static_cast<double>(t.hp)) + 0.4 * t.väli;
        g.spon.Bensa = static_cast<int>(Int(g.spon.Bensa + use));
    } else {
        t.hp = Int(0.8 * static_cast<double>(t.hp));
        OfferAbort(g);
        StopSlot(cx, 10);
        StopSlot(cx, 9);
    }

    if (cx.random.pick(3) == 1) t.hpTag = "1";

    // The box positions are single precision.
    const float top = static_cast<float>(t.sinäBox.Top);
    // Grip helps only near the line. With pito 10 it adds 7 a tick while the car is above 100; at
    // 400 hp and väli 3 the speed then gains 6 + 7 = 13, and 6 further on.
    const double traction = top < static_cast<float>(10 * t.pito) ? 0.7 * t.pito : 0;
    const double hp = static_cast<double>(t.hp);
    if (r.Omavauhti <= Int(1.5 * hp))
        r.Omavauhti =
            static_cast<std::int32_t>(Round(r.Omavauhti + t.väli * (0.005 * hp) + traction));
    const bool opponentMoves = t.hpTag == "1";
    if (opponentMoves) MoveOpponent(g);

    // Started at 1, the patch spreads for 15 ticks; then the tag returns to 0 and the patch keeps
    // its size.
    if (t.läikkäTag > 0) {
        t.läikkäTag += 1;
        t.läikkä.Width += 15;
        t.läikkä.Height += 15;
        t.läikkä.Left -= 5;
        if (t.läikkäTag > 15) t.läikkäTag = 0;
    }
    if (top < static_cast<float>(t.väli * (0.5 * hp) - 20 * t.pito)) {
        t.raita1.Height += r.Omavauhti;
        t.raita2.Height += r.Omavauhti;
    }
    if (opponentMoves && t.vastusBox.Top < Num(t.Väli2) * (0.5 * Num(t.Hp2))) {
        t.raita3.Height += r.Vastusvauhti;
        t.raita4.Height += r.Vastusvauhti;
    }
    // Where both cars stood before they moved, for the time slip.
    const double sinäBefore = t.sinäBox.Top;
    const double vastusBefore = t.vastusBox.Top;
    const int burn = 6 * g.Säädöt.Suutin + 25;
    // Nitrous pushes the position directly and leaves Omavauhti alone. A bigger Suutin pushes
    // harder but empties the bar sooner: at 2 each tick adds KaasuaTag + 6 and burns 37, until no
    // more than one burn is left.
    if (t.Kaasua && t.KaasuaWidth > burn) {
        t.sinäBox.Top += t.KaasuaTag + 3 * g.Säädöt.Suutin;
        t.KaasuaWidth -= burn;
        t.maksu += Int(0.5 * t.KaasuaTag);
    }
    if (t.Hahmo.visible && t.sinäBox.Top + t.sinäBox.Height > t.Hahmo.Top) {
        t.HahmoHit = true;
        PlaySlot(cx, 11);
    }
    t.sinäBox.Top += r.Omavauhti;
    if (opponentMoves) t.vastusBox.Top += r.Vastusvauhti;
    CountTick(t);
    SlipQuarterMileTick(t, sinäBefore, vastusBefore, opponentMoves);
    // Finish comes last so that the finishing tick is already in the time and the slip.
    if (t.sinäBox.Top > kFinishLine) Finish(cx);
}

}  // namespace vorsti
