/*
 * Builds the machining panel's check boxes, its close button and the test drive controls, and
 * keeps them in step with the game record. A press, click or toggle runs a rule through the
 * session and leaves the tick as it was; refresh then sets ticks, captions, visibility and the
 * list of jobs on offer from the record. Boxes are stored by job number, so the order of the
 * placement table matters only for the layout. What refresh changes in a box or in the chooser is
 * done with signals blocked, so that it does not come back as a request of the player.
 */
#include "ui/tuning/machining.h"

#include <QSignalBlocker>

#include "game/racing/koeajo.h"
#include "game/tuning/koeajo.h"
#include "ui/common/drop_down.h"
#include "ui/common/screen.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// A job's box: the rules alone decide whether it is ticked, so a press or a
// click never flips it by itself; the refresh shows what the rules decided.
class JobCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this on a click to flip the box. Doing nothing here keeps the tick unchanged, and
    // so a plain click raises no toggled signal beside pressed and clicked.
    void nextCheckState() override {}
};

// Where a job's box stands and what its tooltip says. The caption and the way of buying come from
// JobInfo instead.
struct JobPlace {
    MachiningJob job;
    const char* tip;
    int left, top;  // twips on the panel
};

// Two columns, at 720 and 5520, with rows 600 apart from 840 down to 5040. A box is 375 high,
// which leaves 225 between rows.
constexpr JobPlace kPlaces[] = {
    {MachiningJob::tasapaino,
     "Alakerran kevennys ja tasapainotus, parantaa moottorin suorituskylyä.", 720, 840},
    {MachiningJob::avarrettu,
     "Työstössä avarretaan imu ja pako aukot parhaiden imu ja pakovirtausten saamiseksi. Lisää "
     "hevosvoimia.",
     720, 1440},
    {MachiningJob::putsari,
     "Yleensä ruisku ja turbo moottoreihin asennettava vapaavirta tehofilter. Lisää hevosvoimia",
     720, 2040},
    {MachiningJob::venttiilit,
     "Muotoilee venttiilit parhaiden mahdollisten virtausten saamiseksi, lisää hevosvoimia", 720,
     2640},
    {MachiningJob::laskettu,
     "Nostaa moottorin tehoa, mutta saattaa olla syypäänä kiinni leikkaamiselle.", 720, 3240},
    {MachiningJob::männät, "Parantaa moottorin kestävyyttä ja lisää hevosvoimia", 720, 3840},
    {MachiningJob::ahto, "Mahdollistaa turbon ahtopaineiden säädön", 720, 4440},
    {MachiningJob::sips, "Vain ruiskumalleihin asennettava teholastu sarja.", 720, 5040},
    {MachiningJob::lukko, "Takavetoisille tehty lukkoperä, parantaa pitoa.", 5520, 840},
    {MachiningJob::kartaani, "Pienentää pyörivien osien massaa.", 5520, 1440},
    {MachiningJob::kori, "Kaiken ylimääräisen riisuminen korista. Parantaa kiihtyvyyttä.", 5520,
     2040},
    {MachiningJob::kytkin, "Nopeamman lähdön saamiseksi.", 5520, 2640},
    {MachiningJob::vauhtipyörä,
     "Mahdollistaa kierrosten nopean oton, mutta vähentää moottorin vääntöä", 5520, 3240},
    {MachiningJob::rajoitin,
     "Riskiviritys, joka mahdollistaa suurten kierrosten saamisen, mutta hajoittaa moottoria "
     "herkästi",
     5520, 3840},
    {MachiningJob::Välitys, "", 5520, 4440},
    {MachiningJob::ilokaasu, "Tuo hetkellisesti paljon teho, mutta on erittäin riskialtis.", 5520,
     5040},
};
// Catches a job left out or a row too many, but not one job entered twice: that would leave
// another job's slot in boxes_ null, and refresh uses each slot without a check. Keep one row for
// each job.
static_assert(std::size(kPlaces) == kMachiningJobCount);

constexpr QColor kUnavailableText(0x6e, 0x6e, 0x6e);

constexpr int kBoxWidth = 3855;
constexpr int kBoxHeight = 375;

// Four jobs take their caption from the record, so it can change during the game; the others have
// a fixed one. The boxes and the test drive chooser both use this, so a job reads the same in both
// places.
QString Caption(const GameRecord& g, MachiningJob job) {
    const VorstiState& v = g.Vorsti;
    switch (job) {
        case MachiningJob::tasapaino:
            return Q(v.tasapainoCaption);
        case MachiningJob::avarrettu:
            return Q(v.avarrettuCaption);
        case MachiningJob::venttiilit:
            return Q(v.venttiilitCaption);
        case MachiningJob::männät:
            return Q(v.männätCaption);
        default:
            return Q(JobInfo(job).caption);
    }
}

}  // namespace

// The widgets belong to the hub's panel, not to this object, which is no QObject. The handlers
// hold a plain pointer to it and are cut only when their widget goes, so this object has to live
// as long as its widgets can send signals.
MachiningPanel::MachiningPanel(Session& session, QWidget* panel) : session_(session) {
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(8.25);
    boxFont.setBold(true);
    for (const JobPlace& place : kPlaces) {
        const MachiningJobInfo& info = JobInfo(place.job);
        auto* box = new JobCheckBox(Q(info.caption), panel);
        box->setObjectName(Q(info.name));
        box->setGeometry(Px(place.left), Px(place.top), Px(kBoxWidth), Px(kBoxHeight));
        box->setFont(boxFont);
        box->setAutoFillBackground(true);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
        pal.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
        // A job that cannot be bought (owned, or not for this car) reads grey
        // but stays legible on the panel's light grey.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, kUnavailableText);
        box->setPalette(pal);
        box->setCursor(Qt::PointingHandCursor);
        if (*place.tip) box->setToolTip(QString::fromUtf8(place.tip));
        const MachiningJob job = place.job;
        // A pressing job is bought as the mouse button goes down, the others when it is released
        // over the box. The rule called must match: MachiningPressed for the first kind,
        // MachiningTicked for the second.
        if (info.purchase == Purchase::pressing) {
            QObject::connect(box, &QAbstractButton::pressed, box, [this, box, job] {
                session_.act([job](Context& cx) { MachiningPressed(cx, job); });
                // A question may have taken the release: the box is not held.
                box->setDown(false);
            });
        } else {
            QObject::connect(box, &QAbstractButton::clicked, box, [this, job] {
                session_.act([job](Context& cx) { MachiningTicked(cx, job); });
            });
        }
        // A screen reader's toggle sets the box without a click: it asks the
        // rules as the player's press would, and the refresh that follows
        // shows what they decided.
        const bool pressing = info.purchase == Purchase::pressing;
        QObject::connect(box, &QAbstractButton::toggled, box, [this, job, pressing] {
            session_.act([job, pressing](Context& cx) {
                if (pressing)
                    MachiningPressed(cx, job);
                else
                    MachiningTicked(cx, job);
            });
        });
        // Filed under the job's number, not its row in the table, because refresh looks the box up
        // by job.
        boxes_[static_cast<std::size_t>(job)] = box;
    }
    Command11_ = new QPushButton(QStringLiteral("Sulje"), panel);
    Command11_->setObjectName(QStringLiteral("Command11"));
    QFont closeFont(QStringLiteral("Arial"), 9);
    closeFont.setBold(true);
    Command11_->setFont(closeFont);
    Command11_->setGeometry(Px(7680), Px(6480), Px(1215), Px(435));
    Command11_->setCursor(Qt::PointingHandCursor);
    QObject::connect(Command11_, &QPushButton::clicked, Command11_,
                     [this] { session_.act(CloseMachining); });

    // The test drive: a job still to buy is chosen below the boxes, and
    // "Koeajo" shows what it would do before it is bought.
    koeajoJob_ = new DropDown(panel);
    koeajoJob_->setObjectName(QStringLiteral("KoeajoTyö"));
    koeajoJob_->setGeometry(Px(720), Px(5640), Px(kBoxWidth), Px(kBoxHeight));
    koeajoJob_->setAccessibleName(QString::fromUtf8("Koeajon työstö"));
    koeajoJob_->setPlaceholderText(QString::fromUtf8("Koeajon työstö"));
    koeajoJob_->setToolTip(
        QString::fromUtf8("Valitse työstö, jonka vaikutuksen haluat nähdä ennen ostoa"));
    // Activated comes from the player's choice, not from an index set by refresh. The list holds
    // only jobs on offer, so the index is no job number; the number is read from the item's data.
    QObject::connect(koeajoJob_, &QComboBox::activated, koeajoJob_, [this](int index) {
        const int job = koeajoJob_->itemData(index).toInt();
        session_.act([job](Context& cx) { ChooseKoeajoJob(cx, job); });
    });
    Koeajo_ = new QPushButton(QStringLiteral("Koeajo"), panel);
    Koeajo_->setObjectName(QStringLiteral("KoeajoTyöstö"));
    Koeajo_->setAccessibleName(Koeajo_->text());
    Koeajo_->setToolTip(
        QString::fromUtf8("Katso mitä valittu työstö tekee autollesi ennen kuin ostat sen"));
    Koeajo_->setFont(closeFont);
    // To the right of the chooser: 720 + 3855 + 120 = 4695.
    Koeajo_->setGeometry(Px(720 + kBoxWidth + 120), Px(5640), Px(1215), Px(kBoxHeight));
    Koeajo_->setCursor(Qt::PointingHandCursor);
    Koeajo_->hide();
    QObject::connect(Koeajo_, &QPushButton::clicked, Koeajo_,
                     [this] { session_.act(OpenJobKoeajo); });
    // Created last, so it lies over the boxes and buttons made before it.
    koeajo_ = new KoeajoPanel(session, panel, KoeajoState::Source::machining, 2040, 660);
}

void MachiningPanel::refresh(const GameRecord& g) {
    for (const MachiningJobInfo& info : MachiningJobs()) {
        QCheckBox* box = boxes_[static_cast<std::size_t>(info.job)];
        const CheckBox& state = JobBox(g, info.job);
        const QString caption = Caption(g, info.job);
        if (box->text() != caption) box->setText(caption);
        const Qt::CheckState check = state.value ? Qt::Checked : Qt::Unchecked;
        if (box->checkState() != check) {
            // Without the block, a tick set here would raise toggled and ask the rules to act on
            // the job as if the player had done it.
            const QSignalBlocker block(box);
            box->setCheckState(check);
        }
        box->setEnabled(state.enabled);
        box->setVisible(JobBoxShown(g, info.job));
    }

    // The chooser lists the jobs on offer, each with its caption.
    QStringList captions;
    // Runs parallel to captions: entry i of both describes the same job.
    QList<int> jobs;
    for (const MachiningJobInfo& info : MachiningJobs()) {
        if (!KoeajoJobOffered(g, info.job)) continue;
        captions << Caption(g, info.job);
        jobs << static_cast<int>(info.job);
    }
    {
        const QSignalBlocker block(koeajoJob_);
        // Both caption and number must match. A changed caption or a job no longer on offer gives
        // a refill, while an unchanged list is left alone, so it is not rebuilt at every refresh.
        bool same = koeajoJob_->count() == captions.size();
        for (int i = 0; same && i < captions.size(); ++i)
            same = koeajoJob_->itemText(i) == captions[i] &&
                   koeajoJob_->itemData(i).toInt() == jobs[i];
        if (!same) {
            koeajoJob_->clear();
            for (int i = 0; i < captions.size(); ++i) koeajoJob_->addItem(captions[i], jobs[i]);
        }
        // Done after any refill, since that disturbs the current index. A job not in the list
        // gives -1, which selects nothing and lets the placeholder show.
        const int index = koeajoJob_->findData(g.Koeajo.job);
        if (koeajoJob_->currentIndex() != index) koeajoJob_->setCurrentIndex(index);
    }
    // The range is tested before the cast, so a number such as -1 never reaches KoeajoJobOffered.
    // A job chosen earlier but no longer on offer also hides the button.
    const bool chosen = g.Koeajo.job >= 0 && g.Koeajo.job < kMachiningJobCount &&
                        KoeajoJobOffered(g, static_cast<MachiningJob>(g.Koeajo.job));
    Koeajo_->setVisible(chosen);
    koeajo_->refresh(g);
}

}  // namespace vorsti
