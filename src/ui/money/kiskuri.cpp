/*
 * Builds the loan controls on a widget handed in and keeps them in step with the record. A click
 * only runs TakeLoan or LeaveKiskuri through the session; the new debt and the state of the loan
 * buttons come back through refresh(), which the owner must call. The offers are one text in a
 * label that draws it in four blocks, placed by the same twip constants as the buttons and the
 * debt, so that they move together.
 */
#include "ui/money/kiskuri.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <string>

#include "ui/common/screen.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

constexpr int kLoanButtonX = 2160;
constexpr std::array<int, 3> kLoanButtonY = {960, 1800, 2640};
constexpr int kLoanButtonWidth = 780;
constexpr int kButtonHeight = 375;
constexpr int kOffersTop = 840;
constexpr int kLainaTop = 3400;

// The offers keep their text whole for a screen reader; on screen each offer
// stands beside its button and "Lainasi :" beside the debt, whatever the font
// makes of the blanks between them.
class OffersLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The text is cut at each run of two or more blanks. Eight pieces make four blocks: the first
    // piece, the next three, the three after them and the last. Any other number falls back to the
    // label's own drawing, so a changed offer text still shows.
    void paintEvent(QPaintEvent* e) override {
        static const QRegularExpression gap(QStringLiteral(" {2,}"));
        const QStringList pieces = text().split(gap, Qt::SkipEmptyParts);
        if (pieces.size() != 8) {
            QLabel::paintEvent(e);
            return;
        }
        const QStringList blocks = {pieces[0], pieces.mid(1, 3).join('\n'),
                                    pieces.mid(4, 3).join('\n'), pieces[7]};
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        const int lineHeight = fontMetrics().height();
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            const QRect room(0, 0, width(), height());
            const QRect need = fontMetrics().boundingRect(room, Qt::TextWordWrap, blocks[i]);
            // Centred on its button; the debt heading on the debt's line.
            const int middle =
                i < 3 ? Px(kLoanButtonY[std::size_t(i)] - kOffersTop + kButtonHeight / 2)
                      : Px(kLainaTop - kOffersTop) + lineHeight / 2;
            // For the first button the middle is (960 - 840 + 187) / 15 = 20, so a 14-pixel block
            // starts at 13; a 60-pixel block would start at -10 and is held at 0.
            const int top = std::max(0, middle - need.height() / 2);
            p.drawText(QRect(0, top, width(), height() - top), Qt::TextWordWrap, blocks[i]);
        }
    }
};

}  // namespace

KiskuriPanel::KiskuriPanel(Session& session, QWidget* panel) : session_(session) {
    // Set on the panel, the font and the palette pass down to its labels; the offers and the debt
    // replace the text colour with their own.
    QFont bold(QStringLiteral("Arial"), 8);
    bold.setBold(true);
    panel->setFont(bold);
    // Light blue text on the panel; dark behind it when the picture is missing.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(20, 30, 50));
    pal.setColor(QPalette::WindowText, QColor(150, 200, 255));
    panel->setPalette(pal);

    auto* heading = new QLabel(Q(kKiskuriHeading), panel);
    heading->setObjectName(QStringLiteral("Otsikko"));
    heading->setGeometry(0, 0, Px(3060), Px(300));

    auto* offers = new OffersLabel(Q(KiskuriOffers()), panel);
    offers->setObjectName(QStringLiteral("Label13"));
    offers->setGeometry(Px(120), Px(kOffersTop), Px(1815), Px(2895));
    offers->setTextFormat(Qt::PlainText);
    offers->setWordWrap(true);
    offers->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    offers->setToolTip(QStringLiteral("Eri lainavaihtoehdot"));
    offers->setStyleSheet(QStringLiteral("color: yellow;"));

    for (std::size_t i = 0; i < laina_.size(); ++i) {
        auto* b = new QPushButton(QStringLiteral("Lainaa"), panel);
        b->setObjectName(QStringLiteral("laina%1").arg(i + 1));
        b->setGeometry(Px(kLoanButtonX), Px(kLoanButtonY[i]), Px(kLoanButtonWidth),
                       Px(kButtonHeight));
        b->setCursor(Qt::PointingHandCursor);
        const Loan& loan = kLoans[i];
        // Heard with its offer, since all three read "Lainaa".
        b->setAccessibleName(QStringLiteral("Lainaa %1").arg(loan.cash));
        // kLoans is indexed from 0, TakeLoan gets a number from 1: the first button takes loan 1.
        const int n = static_cast<int>(i) + 1;
        // The handler captures this, but the connection ends with the button, not with this
        // object: the KiskuriPanel must live as long as its buttons can be clicked.
        QObject::connect(b, &QPushButton::clicked, b,
                         [this, n] { session_.act([n](Context& cx) { TakeLoan(cx, n); }); });
        laina_[i] = b;
    }

    Laina_ = new QLabel(QStringLiteral("0"), panel);
    Laina_->setObjectName(QStringLiteral("Laina"));
    Laina_->setGeometry(Px(960), Px(kLainaTop), Px(800), Px(255));
    Laina_->setStyleSheet(QStringLiteral("color: #ff90c0;"));

    auto* leave = new QPushButton(QStringLiteral("Poistu"), panel);
    leave->setObjectName(QStringLiteral("Command37"));
    leave->setGeometry(Px(1800), Px(3360), Px(1095), Px(kButtonHeight));
    leave->setCursor(Qt::PointingHandCursor);
    leave->setAccessibleName(leave->text());
    QObject::connect(leave, &QPushButton::clicked, leave, [this] { session_.act(LeaveKiskuri); });
}

void KiskuriPanel::refresh(const GameRecord& g) {
    const QString debt = QString::fromStdString(g.Vorsti.Laina);
    // Set only on a change, which spares a repaint when the debt stands still.
    if (Laina_->text() != debt) Laina_->setText(debt);
    // One flag in the record governs all three loan buttons.
    for (QPushButton* b : laina_) b->setEnabled(g.Vorsti.lainaEnabled);
}

}  // namespace vorsti
