#include "ui/screens.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "game/shell/alku.h"
#include "ui/cars/edit.h"
#include "ui/cars/kauppa.h"
#include "ui/money/spon.h"
#include "ui/racing/cup.h"
#include "ui/racing/maailma.h"
#include "ui/racing/osa.h"
#include "ui/racing/pitka.h"
#include "ui/racing/taulukko.h"
#include "ui/racing/tie.h"
#include "ui/racing/veikkaus.h"
#include "ui/shell/alku.h"
#include "ui/shell/asetukset.h"
#include "ui/shell/loppu.h"
#include "ui/shell/tilasto.h"
#include "ui/shell/topten.h"
#include "ui/shell/vorsti.h"
#include "ui/tuning/lehti.h"
#include "ui/tuning/nappaimet.h"
#include "ui/tuning/saadot.h"
#include "ui/tuning/tekniikka.h"

namespace vorsti {

void OfferScreens(Session& session, QWidget* stage) {
    new Alku(session, stage);
    // Each comes up when its form is first shown, or when a timer of its own
    // is started; the hub's status timer runs from the hub's first showing.
    session.addScreenOnDemand([](const GameRecord& g) { return g.Vorsti.visible; },
                              [&session, stage] { new Vorsti(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.Taulukko.visible; },
                              [&session, stage] { new Taulukko(session, stage); });
    session.addScreenOnDemand(
        [](const GameRecord& g) { return g.Kauppa.visible || g.Kauppa.Timer1 > 0; },
        [&session, stage] { new Kauppa(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.Edit.visible; },
                              [&session, stage] { new Edit(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.spon.visible; },
                              [&session, stage] { new Spon(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.Tekniikka.visible; },
                              [&session, stage] { new Tekniikka(session, stage); });
    session.addScreenOnDemand(
        [](const GameRecord& g) {
            return g.tie.visible || g.tie.Timer1.running() || g.tie.Timer2.running();
        },
        [&session, stage] { new tie(session, stage); });
    session.addScreenOnDemand(
        [](const GameRecord& g) {
            return g.pitkä.visible || g.pitkä.Timer1.running() || g.pitkä.Timer2.running();
        },
        [&session, stage] { new Pitka(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.Säädöt.visible; },
                              [&session, stage] { new Saadot(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.Asetukset.visible; },
                              [&session, stage] { new Asetukset(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.topten.visible; },
                              [&session, stage] { new Topten(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.veikkaus.visible; },
                              [&session, stage] { new Veikkaus(session, stage); });
    // The competitions: the class screen, the world map and the bracket.
    session.addScreenOnDemand([](const GameRecord& g) { return g.Osa.visible; },
                              [&session, stage] { new Osa(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.Maailma.visible; },
                              [&session, stage] { new Maailma(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.cup.visible; },
                              [&session, stage] { new Cup(session, stage); });
    session.addScreenOnDemand([](const GameRecord& g) { return g.Lehti.visible; },
                              [&session, stage] { new Lehti(session, stage); });
    // The driver's statistics, from the garage panel.
    session.addScreenOnDemand([](const GameRecord& g) { return g.Tilasto.visible; },
                              [&session, stage] { new Tilasto(session, stage); });
    // The race keys, from the car settings.
    session.addScreenOnDemand([](const GameRecord& g) { return g.Näppäimet.visible; },
                              [&session, stage] { new Nappaimet(session, stage); });
    // The completion screen, once every trophy is won.
    session.addScreenOnDemand([](const GameRecord& g) { return g.Loppu.visible; },
                              [&session, stage] { new Loppu(session, stage); });
}

// Makes the offers itself, so calling OfferScreens as well would create a second start screen and
// offer the others twice.
void BuildScreens(Session& session, QWidget* stage) {
    OfferScreens(session, stage);
    // Comes after the offers, because screens offered later would not be among those built here.
    session.buildAllScreens();
}

}  // namespace vorsti

namespace vorsti {

// Goes through act, as the screens' own clicks do, so AlkuStartUp receives its context from the
// session.
void StartGame(Session& session) { session.act(AlkuStartUp); }

}  // namespace vorsti

namespace vorsti {
namespace {

// Builds the screens not built yet while the game idles, one screen a turn of
// the event loop: a zero timer runs only once the window's waiting events
// are done, so a click or a key waits for one build at most.
class IdlePreparation : public QObject {
public:
    IdlePreparation(Session& session, QWidget* stage)
        : QObject(&session), session_(session), stage_(stage) {
        timer_.setInterval(kWaitMs);
        connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        timer_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            hubDrawn_ = true;
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    static constexpr int kWaitMs = 50;

    // Nothing the player is doing can be slowed down: the hub is up and
    // drawn, no operation or message box is open, no race is on its timers
    // and no button is held.
    bool idle() const {
        const GameRecord& g = session_.g();
        return hubDrawn_ && g.Vorsti.visible && !session_.busy() &&
               !QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
               QApplication::mouseButtons() == Qt::NoButton && !g.tie.Timer1.running() &&
               !g.tie.Timer2.running() && !g.pitkä.Timer1.running() && !g.pitkä.Timer2.running();
    }

    void step() {
        if (!hubDrawn_ && !watching_) {
            if (QWidget* hub = stage_->findChild<QWidget*>(QStringLiteral("Vorsti"))) {
                hub->installEventFilter(this);
                watching_ = true;
                // Its first paint may be over already: the next one tells.
                hub->update();
            }
        }
        if (!idle()) {
            timer_.setInterval(kWaitMs);
            return;
        }
        timer_.setInterval(0);
        bool more = false;
        try {
            more = session_.buildNextScreen();
        } catch (...) {
            // Left to be built at its opening, where a failure is told.
        }
        if (!more) {
            timer_.stop();
            deleteLater();
        }
    }

    Session& session_;
    QWidget* stage_;
    QTimer timer_;
    bool watching_ = false;
    bool hubDrawn_ = false;
};

}  // namespace

void PrepareScreensWhenIdle(Session& session, QWidget* stage) {
    new IdlePreparation(session, stage);
}

}  // namespace vorsti
