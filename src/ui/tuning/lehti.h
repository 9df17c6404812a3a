#pragma once
// The magazine `Lehti`: the news `Text1` with the picture `kuva`,
// the classified ads `Myyntipalsta` and the player's own listed parts
// `Ostopalsta`.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/common/screen.h"

namespace vorsti {

class Lehti : public Screen {
public:
    Lehti(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                  int h);
    QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y,
                        int w);
    void buildMyyntipalsta();
    void buildOstopalsta();

    QPlainTextEdit* Text1_;
    QLabel* kuva_;
    QWidget* Myyntipalsta_;
    QListWidget* Myynti_;
    QLabel* Osa_;
    QLabel* Hinta_;
    QLabel* Postimaksu_;
    QLabel* Yhteensä_;
    QWidget* Ostopalsta_;
    QListWidget* Osat_;
    QLabel* Yhteishinta_;
};

}  // namespace vorsti
