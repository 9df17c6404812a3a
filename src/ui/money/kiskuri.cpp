#include "ui/money/kiskuri.h"

#include <string>

#include "ui/common/screen.h"

namespace vorsti {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

constexpr int kLoanButtonX = 2160;
constexpr std::array<int, 3> kLoanButtonY = {960, 1800, 2640};
constexpr int kLoanButtonWidth = 780;
constexpr int kButtonHeight = 375;

}  // namespace

KiskuriPanel::KiskuriPanel(Session& session, QWidget* panel) : session_(session) {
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

    auto* offers = new QLabel(Q(KiskuriOffers()), panel);
    offers->setObjectName(QStringLiteral("Label13"));
    offers->setGeometry(Px(120), Px(840), Px(1815), Px(2895));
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
        const int n = static_cast<int>(i) + 1;
        QObject::connect(b, &QPushButton::clicked, b,
                         [this, n] { session_.act([n](Context& cx) { TakeLoan(cx, n); }); });
        laina_[i] = b;
    }

    Laina_ = new QLabel(QStringLiteral("0"), panel);
    Laina_->setObjectName(QStringLiteral("Laina"));
    Laina_->setGeometry(Px(960), Px(3400), Px(800), Px(255));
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
    if (Laina_->text() != debt) Laina_->setText(debt);
    for (QPushButton* b : laina_) b->setEnabled(g.Vorsti.lainaEnabled);
}

}  // namespace vorsti
