/*
 * Presents five competition classes as buttons beside a panel describing the chosen one. A class
 * button only tells the game which class was picked; the description, fee and limit appear when
 * refresh copies them from the record. Entering is a separate button, which passes no class
 * number, so the choice has to be held on the game's side. refresh also sets which buttons are
 * enabled, and that is the only check this screen makes before an action.
 */
#include "ui/racing/osa.h"

#include <QPainter>

#include "game/racing/maailma.h"
#include "game/racing/osa.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// The row decides the class number sent to the game, so reordering rows changes what each button
// chooses.
constexpr const char* kClassButtons[5][2] = {{"Command1", "Pikkuautojen luokka"},
                                             {"Command2", "Vapaastihengittävät"},
                                             {"Command3", "Historic luokka"},
                                             {"Command4", "Etuvetoiset"},
                                             {"Command5", "Takavetoiset"}};

const char* const kPanelStyle = "color: white; background: rgba(0, 0, 0, 120); padding: 2px;";

}  // namespace

Osa::Osa(Session& session, QWidget* stage) : Screen(session, "Osa", 6435, 4395, stage) {
    setWindowTitle(QString::fromUtf8("Osakilpailujen eri luokat"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(60, 60, 70));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    for (int i = 0; i < 5; ++i) {
        // Rows are 480 apart and buttons 405 high, which leaves a gap of 75. The fifth starts at
        // 120 + 4 * 480 = 2040 and ends at 2445, above the world cup button at 2640.
        classes_[static_cast<std::size_t>(i)] = button(
            kClassButtons[i][0], QString::fromUtf8(kClassButtons[i][1]), 120, 120 + i * 480, 2175);
        // Classes are numbered from 1 in the game: the third button has i = 2 and chooses class 3.
        // Both lambdas copy i, because a click comes long after the loop has ended.
        connect(classes_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { act([i](Context& cx) { ChooseClass(cx, i + 1); }); });
    }
    Command7_ = button("Command7", QString::fromUtf8("Maailman cup"), 120, 2640, 2175);
    connect(Command7_, &QPushButton::clicked, this, [this] { act(OpenMaailma); });

    // The description is read, never typed: a label keeps it readable.
    Text1_ = label("Text1", QString(), 2400, 120, 3900, 2175);
    // The box has a fixed size, so long descriptions must wrap, and text beyond its height is cut
    // off.
    Text1_->setWordWrap(true);
    Text1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text1_->setStyleSheet("color: black; background: white; padding: 3px; font-size: 8pt;");

    auto* Label1 = label("Label1", QString::fromUtf8("Osallistumismaksu:"), 2400, 2400, 2280, 255);
    Maksaa_ = label("Maksaa", QString(), 4800, 2400, 1500, 255);
    auto* Label2 =
        label("Label2", QString::fromUtf8("Hevosvoima rajoitus:"), 2400, 2700, 2280, 255);
    HPRaja_ = label("HPRaja", QString(), 4800, 2700, 1500, 255);
    for (QLabel* l : {Label1, Maksaa_, Label2, HPRaja_}) l->setStyleSheet(kPanelStyle);

    kaara_ = label("kaara", QString(), 120, 3120, 1500, 1000);
    // Hidden until there is a car to show; refresh hands the label to ShowPicture.
    kaara_->hide();

    Osallistu_ = button("Osallistu", QString::fromUtf8("Osallistu"), 2400, 3360, 1335);
    auto* info = button("Command8", QString::fromUtf8("Info?"), 3840, 3360, 1095);
    auto* leave = button("Command6", QString::fromUtf8("Poistu"), 5040, 3360, 1215);
    connect(Osallistu_, &QPushButton::clicked, this, [this] { act(EnterClass); });
    connect(info, &QPushButton::clicked, this, [this] { act(OsaInfo); });
    connect(leave, &QPushButton::clicked, this, [this] { act(CloseOsa); });
}

QLabel* Osa::label(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

QPushButton* Osa::button(const char* name, const QString& text, int x, int y, int w) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(405));
    b->setAccessibleName(text);
    return b;
}

bool Osa::wanted() const { return g().Osa.visible; }

// A disabled button emits no clicked signal, so these flags are what keeps a closed class, the
// world cup or the entry from being started. The info and leave buttons are not touched and stay
// usable.
void Osa::refresh() {
    const OsaState& o = g().Osa;
    for (std::size_t i = 0; i < classes_.size(); ++i) classes_[i]->setEnabled(o.classEnabled[i]);
    Command7_->setEnabled(o.Command7);
    Osallistu_->setEnabled(o.Osallistu);
    Text1_->setText(Q(o.Text1));
    Maksaa_->setText(Q(o.Maksaa));
    HPRaja_->setText(Q(o.HPRaja));
    ShowPicture(kaara_, session_.folder(), o.kaara);
}

void Osa::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().Osa.background);
    // With no picture there is nothing more to paint, and the child widgets still draw themselves.
    if (bg.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), bg);
}

}  // namespace vorsti
