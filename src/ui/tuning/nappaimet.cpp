/*
 * Shows the race actions with their keys and lets the player give an action a new one. The list,
 * the buttons and the key prompt only pass requests to the rules through act; the choice, the
 * waiting state and the keys themselves live in the game record. refresh reads them back, and
 * while the record says the panel is waiting it disables the other controls and gives the keyboard
 * to the prompt. The row number in the list is the number of the RaceAction, and both directions
 * depend on that.
 */
#include "ui/tuning/nappaimet.h"

#include <QKeyEvent>
#include <functional>

#include "game/racing/race_keys.h"
#include "ui/common/keyboard.h"
#include "ui/common/text.h"
#include "ui/racing/key_codes.h"

namespace vorsti {
namespace {

// Positions in twips on the panel, as large as the car settings it lies over.
constexpr int kWidth = 6015;
constexpr int kHeight = 5265;
constexpr int kLeft = 240;
// The width left between equal margins: 6015 - 2 * 240 = 5535.
constexpr int kInner = kWidth - 2 * kLeft;
constexpr int kButtonTop = 4680;
constexpr int kButtonWidth = 1695;

// The prompt that holds the keyboard while the panel waits: every key but Tab
// reaches it (Tab stays on it), and a held key's repeats are not new keys.
class KeyCatcher : public QLabel {
public:
    // Takes the handler by value and moves it in, so the prompt owns what it calls. The handler
    // itself must not outlive what it captured, which here is the parent screen.
    KeyCatcher(QWidget* parent, std::function<void(QKeyEvent*)> pressed)
        : QLabel(parent), pressed_(std::move(pressed)) {
        setFocusPolicy(Qt::StrongFocus);
        KeepsKeyboard(this);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Accepted even when it is a repeat, so that a held key does not travel on to the parent
        // widget.
        e->accept();
        // A key still held down from starting the change would otherwise be taken at once as the
        // new key.
        if (!e->isAutoRepeat()) pressed_(e);
    }
    bool focusNextPrevChild(bool) override { return false; }

private:
    std::function<void(QKeyEvent*)> pressed_;
};

// Gives one row as the action's label, a colon and the key's label. The constructor and refresh
// both use it, so their texts can be compared directly.
QString RowText(const RaceKeys& t, RaceAction a) {
    return Q(ActionLabel(a)) + QStringLiteral(": ") + Q(KeyLabel(t.of(a)));
}

}  // namespace

Nappaimet::Nappaimet(Session& session, QWidget* stage)
    : Screen(session, "Näppäimet", kWidth, kHeight, stage) {
    setWindowTitle(QStringLiteral("Näppäimet"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(20, 50, 120));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* title = new QLabel(QStringLiteral("Kilpailujen näppäimet"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(Px(kLeft), Px(120), Px(kInner), Px(300));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    Toiminnot_ = new QListWidget(this);
    Toiminnot_->setObjectName(QStringLiteral("Toiminnot"));
    Toiminnot_->setGeometry(Px(kLeft), Px(480), Px(kInner), Px(2520));
    Toiminnot_->setAccessibleName(QStringLiteral("Toiminnot ja näppäimet"));
    Toiminnot_->setToolTip(QStringLiteral("Valitse toiminto, jolle haluat uuden näppäimen"));
    Toiminnot_->setSelectionMode(QAbstractItemView::SingleSelection);
    Toiminnot_->setFocusPolicy(Qt::StrongFocus);
    // Room around the rows, so the focus frame covers none of them.
    Toiminnot_->setSpacing(3);
    // Every row is there from the start, so the list never scrolls.
    for (std::size_t i = 0; i < kRaceActionCount; ++i)
        Toiminnot_->addItem(RowText(g().näppäimet, static_cast<RaceAction>(i)));
    // The row is handed over as the action's number, so rows must stay in RaceAction order. Row -1
    // means no choice and is dropped.
    connect(Toiminnot_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) act([row](Context& cx) { ChooseKeyAction(cx, row); });
    });
    // Activating a row, for instance with Enter, starts the change just as the Vaihda button does.
    connect(Toiminnot_, &QListWidget::itemActivated, this, [this] { act(BeginKeyChange); });

    auto* help = new QLabel(QStringLiteral("Valitse toiminto ja paina Vaihda, sitten uutta "
                                           "näppäintä. Esc peruu vaihdon, joten Esc-näppäimen "
                                           "saa takaisin vain Oletukset-napista."),
                            this);
    help->setObjectName(QStringLiteral("Ohje"));
    help->setGeometry(Px(kLeft), Px(3120), Px(kInner), Px(720));
    help->setWordWrap(true);

    Odotus_ = new KeyCatcher(this, [this](QKeyEvent* e) {
        // Escape is tested before the key is translated, so it cancels the wait and cannot become
        // an action's key this way.
        if (e->key() == Qt::Key_Escape) {
            act(CancelKeyChange);
            return;
        }
        const KeyCode key = KeyCodeOf(e->key());
        act([key](Context& cx) { NewKeyPressed(cx, key); });
    });
    Odotus_->setObjectName(QStringLiteral("Odotus"));
    Odotus_->setGeometry(Px(kLeft), Px(3900), Px(kInner), Px(630));
    Odotus_->setAlignment(Qt::AlignCenter);
    Odotus_->setWordWrap(true);  // the longest action's name takes two lines
    Odotus_->setFont(bold);
    Odotus_->setAutoFillBackground(true);
    QPalette wait = Odotus_->palette();
    wait.setColor(QPalette::Window, QColor(250, 220, 60));
    wait.setColor(QPalette::WindowText, Qt::black);
    Odotus_->setPalette(wait);
    Odotus_->hide();

    // The three buttons stand at 240, (6015 - 1695) / 2 = 2160 and 6015 - 240 - 1695 = 4080, which
    // leaves equal gaps of 225 between them.
    Vaihda_ =
        button("Vaihda", QStringLiteral("Vaihda"),
               QStringLiteral("Anna valitulle toiminnolle seuraavaksi painettava näppäin"), kLeft);
    connect(Vaihda_, &QPushButton::clicked, this, [this] { act(BeginKeyChange); });
    Oletukset_ = button("Oletukset", QStringLiteral("Oletukset"),
                        QStringLiteral("Palauta kilpailujen alkuperäiset näppäimet"),
                        (kWidth - kButtonWidth) / 2);
    connect(Oletukset_, &QPushButton::clicked, this, [this] { act(RestoreDefaultKeys); });
    Sulje_ = button("Sulje", QStringLiteral("Sulje"), QStringLiteral("Takaisin säätöihin"),
                    kWidth - kLeft - kButtonWidth);
    connect(Sulje_, &QPushButton::clicked, this, [this] { act(CloseNäppäimet); });
}

QPushButton* Nappaimet::button(const char* name, const QString& text, const QString& tip, int x) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(kButtonTop), Px(kButtonWidth), Px(360));
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAccessibleName(text);
    b->setToolTip(tip);
    return b;
}

bool Nappaimet::wanted() const { return g().Näppäimet.visible; }

void Nappaimet::refresh() {
    // Two members differ only in the case of the first letter: Näppäimet is the state of this
    // panel, näppäimet the keys used in races.
    const NäppäimetState& n = g().Näppäimet;
    const RaceKeys& keys = g().näppäimet;
    for (std::size_t i = 0; i < kRaceActionCount; ++i) {
        QListWidgetItem* item = Toiminnot_->item(int(i));
        const QString text = RowText(keys, static_cast<RaceAction>(i));
        // Rows are changed in place rather than rebuilt, so the current row and the focus survive
        // a new key.
        if (item->text() != text) item->setText(text);
    }
    if (Toiminnot_->currentRow() != n.valittu) {
        // The row comes from the record here, so it must not be sent back as a new choice of the
        // player.
        const QSignalBlocker block(Toiminnot_);
        Toiminnot_->setCurrentRow(n.valittu);
    }
    // All rows fit: the first stays at the top, whole.
    Toiminnot_->scrollToTop();

    // While the panel waits for a key, the prompt holds the keyboard and the
    // rest stands still.
    for (QWidget* w : {static_cast<QWidget*>(Toiminnot_), static_cast<QWidget*>(Vaihda_),
                       static_cast<QWidget*>(Oletukset_), static_cast<QWidget*>(Sulje_)})
        w->setEnabled(!n.odottaa);
    if (n.odottaa) {
        // While the panel waits, valittu must be the number of a real action: it is cast without a
        // check to name the action in the prompt.
        const auto action = static_cast<RaceAction>(n.valittu);
        const QString prompt = QStringLiteral("Paina uutta näppäintä toiminnolle ") +
                               Q(ActionLabel(action)) + QStringLiteral(" (Esc peruu)");
        if (Odotus_->text() != prompt) Odotus_->setText(prompt);
        Odotus_->show();
        // Runs at each refresh during the wait, so the prompt takes the keyboard back if it has
        // lost it. A hidden screen does not reach for the focus.
        if (isVisible() && !Odotus_->hasFocus()) Odotus_->setFocus(Qt::OtherFocusReason);
    } else {
        // Only the refresh that ends a wait moves the focus, so later ones leave it where the
        // player put it. The button was enabled again just above, which it needs to take focus,
        // and it gets it before the prompt that held it is hidden.
        if (waited_ && isVisible()) Vaihda_->setFocus(Qt::OtherFocusReason);
        Odotus_->hide();
        Odotus_->clear();
    }
    // Kept for the next refresh, and set last because the branch above needs the former value.
    waited_ = n.odottaa;
}

}  // namespace vorsti
