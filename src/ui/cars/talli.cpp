#include "ui/cars/talli.h"

#include <QSignalBlocker>

#include "game/cars/talli.h"
#include "ui/common/accessible.h"
#include "ui/common/screen.h"

namespace vorsti {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Caption(QWidget* panel, const char* name, const QString& text, int x, int y, int w,
                int h) {
    auto* l = new QLabel(text, panel);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

QPushButton* Button(QWidget* panel, const char* name, const QString& text, const QString& tip,
                    int x, int y, int w, int h) {
    auto* b = new QPushButton(text, panel);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(h));
    b->setToolTip(tip);
    b->setAccessibleName(text.simplified());
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

GaragePanel::GaragePanel(Session& session, QWidget* panel) : session_(session) {
    Label6_ = Caption(panel, "Label6", QString::fromUtf8("Autotallin autot"), 5100, 1980, 1515,
                      255);
    QFont bold = Label6_->font();
    bold.setBold(true);
    Label6_->setFont(bold);

    // White on black, bold: the files of the garage folder.
    talli_ = new QListWidget(panel);
    talli_->setObjectName(QStringLiteral("talli"));
    talli_->setGeometry(Px(5100), Px(2235), Px(1515), Px(840));
    talli_->setFont(bold);
    QPalette pal = talli_->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    talli_->setPalette(pal);
    CaptionFor(Label6_, talli_);
    // A click or the keyboard's choice both choose the file.
    QObject::connect(talli_, &QListWidget::itemClicked, talli_, [this](QListWidgetItem* item) {
        session_.act([name = item->text().toStdString()](Context& cx) {
            GarageFileClicked(cx, name);
        });
    });
    QObject::connect(talli_, &QListWidget::itemActivated, talli_, [this](QListWidgetItem* item) {
        session_.act([name = item->text().toStdString()](Context& cx) {
            GarageFileClicked(cx, name);
        });
    });

    Label7_ = Caption(panel, "Label7", QString::fromUtf8("Valittu:"), 3480, 3105, 700, 255);
    valittu_ = Caption(panel, "valittu", QString(), 4200, 3105, 2415, 255);
    valittu_->setFont(bold);

    Command27_ = Button(panel, "Command27", QString::fromUtf8("Aja talliin   >"),
                        QString::fromUtf8("Ajaa tällähetkellä olevan käyttöautosi talliin."),
                        3480, 3405, 1515, 315);
    Command18_ = Button(panel, "Command18", QString::fromUtf8("<    Ulos tallista"),
                        QString::fromUtf8("Ajaa tallissa listalta valitun auton käyttöautoksi."),
                        5100, 3405, 1515, 315);
    QObject::connect(Command27_, &QPushButton::clicked, Command27_,
                     [this] { session_.act(DriveIn); });
    QObject::connect(Command18_, &QPushButton::clicked, Command18_,
                     [this] { session_.act(DriveOut); });
}

void GaragePanel::refresh(const GameRecord& g) {
    const VorstiState& v = g.Vorsti;
    QStringList files;
    for (const std::string& name : v.talli) files << Q(name);
    QStringList shown;
    for (int i = 0; i < talli_->count(); ++i) shown << talli_->item(i)->text();
    if (shown != files) {
        const QSignalBlocker block(talli_);
        talli_->clear();
        talli_->addItems(files);
    }
    // The list's own selection follows the chosen file.
    const QString chosen = Q(v.valittu);
    const auto found = talli_->findItems(chosen, Qt::MatchExactly);
    QListWidgetItem* current = chosen.isEmpty() || found.isEmpty() ? nullptr : found.front();
    if (talli_->currentItem() != current) {
        const QSignalBlocker block(talli_);
        talli_->setCurrentItem(current);
        if (!current) talli_->clearSelection();
    }
    if (valittu_->text() != chosen) valittu_->setText(chosen);
}

}  // namespace vorsti
