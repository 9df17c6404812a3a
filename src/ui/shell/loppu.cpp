/*
 * Shows the closing text of a completed game with two buttons, one to go on and one to end. The
 * constructor builds the widgets, `refresh` copies the text from the game's `Loppu` state, and the
 * buttons pass their operations to `act`. Each refresh also checks the stacking order against the
 * sibling widget `topten`.
 */
#include "ui/shell/loppu.h"

#include <QPainter>

#include "game/shell/loppu.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

constexpr int kButtonHeight = 375;  // twips

}  // namespace

Loppu::Loppu(Session& session, QWidget* stage) : Screen(session, "Loppu", 4875, 3420, stage) {
    setWindowTitle(Q(kLoppuCaption));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(60, 60, 70));
    setPalette(pal);

    // Read, never typed: locked, but a reader and the keyboard can go
    // through it line by line.
    Lopputext_ = new QPlainTextEdit(this);
    Lopputext_->setObjectName(QStringLiteral("Lopputext"));
    Lopputext_->setGeometry(Px(240), Px(240), Px(4335), Px(2295));
    Lopputext_->setReadOnly(true);
    // Must follow `setReadOnly`, which replaces the interaction flags with its own and would drop
    // selection by keyboard.
    Lopputext_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Lopputext_->setFont(QFont(QStringLiteral("Arial"), 9));
    Lopputext_->setAccessibleName(Q(kLoppuCaption));

    auto* Command21 = button("Command21", kGoOnCaption, 360, 2760, 2295);
    auto* Command20 = button("Command20", kEndCaption, 3120, 2760, 1095);
    connect(Command21, &QPushButton::clicked, this, [this] { act(GoOnPlaying); });
    connect(Command20, &QPushButton::clicked, this, [this] { act(EndFromLoppu); });
}

QPushButton* Loppu::button(const char* name, std::string_view text, int x, int y, int w) {
    auto* b = new QPushButton(Q(text), this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(kButtonHeight));
    b->setAccessibleName(Q(text));
    return b;
}

bool Loppu::wanted() const { return g().Loppu.visible; }

void Loppu::refresh() {
    const QString text = QString::fromStdString(g().Loppu.Lopputext);
    // Setting the text again would throw away the reader's cursor, selection and scroll position,
    // so an equal text is left alone.
    if (Lopputext_->toPlainText() != text) Lopputext_->setPlainText(text);
    keepToptenOnTop();
}

// Finds `topten` by object name among the direct children of the stage, which makes it a sibling
// as `stackUnder` requires. A missing or hidden table needs no reordering.
void Loppu::keepToptenOnTop() {
    QWidget* stage = parentWidget();
    if (!stage) return;
    auto* topten = stage->findChild<QWidget*>(QStringLiteral("topten"), Qt::FindDirectChildrenOnly);
    if (!topten || topten->isHidden()) return;
    // Later siblings lie on top.
    const QObjectList& siblings = stage->children();
    // With `topten` at index 2 and this screen at 5, the screen lies on top and is moved to just
    // below the table. In the right order nothing is restacked.
    if (siblings.indexOf(topten) < siblings.indexOf(this)) stackUnder(topten);
}

void Loppu::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().Loppu.background);
    if (bg.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), bg);
}

}  // namespace vorsti
