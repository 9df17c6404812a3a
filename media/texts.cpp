// Opponent name files, default settings files, the empty save folders and the manual.
#include <QFile>
#include <stdexcept>

#include "pack.h"

namespace media {
namespace {

// Files the game reads are single-byte Western European text with CRLF line ends.
QByteArray cp1252Lines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        for (QChar c : line) {
            const char16_t u = c.unicode();
            if ((u >= 0x80 && u < 0xA0) || u > 0xFF)
                throw std::runtime_error("character outside the code page in " +
                                         line.toStdString());
            out += char(u);
        }
        out += "\r\n";
    }
    return out;
}

// Nine drivers per class; each team is named after the car that opponent races,
// and the further up the ladder the more fearsome the driver sounds.
struct NameFile {
    const char* file;
    const char* names[9];
};

const NameFile kNames[] = {
    {"data/divari5.div",
     {"V.Huono - Renault Sport", "T.Surkea - Mosse team", "P.Asko - VW racing",
      "K.Kömpelö - Saab seura", "R.Ruoste - Datsun pojat", "J.Jarru - Opel kerho",
      "M.Mutka - Lada klubi", "S.Sammunut - Fiat garage", "H.Hidas - Talbot tiimi"}},
    {"data/divari4.div",
     {"E.Eksynyt - Mazda team", "L.Lavanen - Toyota racing", "O.Ohittaja - Ford Orion club",
      "N.Nykijä - Golf racing", "V.Vaihtaja - Volvo sport", "T.Tuulispää - Jetta team",
      "A.Ajokas - Celica racing", "K.Kaasu - Ford RS team", "M.Moottori - Mercedes club"}},
    {"data/divari3.div",
     {"F.Farmari - Volvo racing", "P.Pakettinen - Chevy Van team", "L.Lava - Chevrolet racing",
      "R.Rohkea - Opel Manta sport", "G.Gsi - Opel motorsport", "H.Hurja - Honda racing",
      "R.Rekka - Scania power", "H.Hotti - HotRod club", "M.Möhkäle - Mercury V8 team"}},
    {"data/divari2.div",
     {"T.Turbo - Saab performance", "B.Bemari - BMW motorsport", "Q.Quattro - Audi sport",
      "L.Leijona - Peugeot sport", "A.Avo - BMW roadster team", "S.Tähti - Mercedes AMG",
      "F.Firebird - Pontiac racing", "C.Challenger - Dodge power", "M.Mustang - Ford racing"}},
    {"data/divari1.div",
     {"S.Salama - Security racing", "J.Jaguaari - Jaguar racing", "R.Ruf - Porche motorsport",
      "N.Nismo - Nissan motorsport", "F.Punainen - Ferrari Corse", "V.Viper - Dodge Viper team",
      "D.Diablo - Lamborghini squadra", "A.Austin - Austin works team",
      "K.Kupla - Riemukupla racing"}},
    {"data/funny.div",
     {"R.Riemu - Riemukupla funny", "N.Nitro - FunnyCar racing", "V.Kymppi - V10 FunnyCars",
      "P.Pedaali - Peugeot RC team", "T.Touring - Touring car racing", "S.Smart - Smart FunnyCars",
      "M.Manta - Manta funny team", "F.Funk - FunnyCar power", "M.Musta - Mustang funny team"}},
    {"data/topfuel.div",
     {"T.Tykki - TopFuel racing", "J.Jetti - Nitromethane team", "R.Raketti - TopFuel dragsters",
      "U.Ukkonen - Thunder TopFuel", "K.Kuolematon - TopFuel legends", "P.Pommi - Blown TopFuel",
      "S.Supernova - TopFuel works", "M.Myrsky - Storm dragsters",
      "Ä.Äärimmäinen - TopFuel champions"}},
};

}  // namespace

void addTextJobs(std::vector<Job>& jobs, const QString& manualSource) {
    jobs.push_back([manualSource](const Pack& pack) {
        for (const NameFile& f : kNames) {
            QStringList lines;
            for (const char* n : f.names) lines << QString::fromUtf8(n);
            pack.writeBytes(QString::fromUtf8(f.file), cp1252Lines(lines));
        }
        // Music on, effects on, display switch on; speed class 2. The game
        // rewrites both as the player chooses, so a rebuild keeps them.
        pack.writeBytesIfMissing("data/musiikki.dat", cp1252Lines({"1", "1", "1"}));
        pack.writeBytesIfMissing("data/mhz.dat", cp1252Lines({"2"}));
        // Saved games and the garage live in "Data", spelt as the game and the manual name
        // it. Packs before this one made them inside "data"; an empty one of those goes, so
        // the player finds one place for them.
        for (const char* folder : {"Tilanteet", "Talli"}) {
            pack.removeEmptyFolder(QString("data/") + folder);
            pack.makeFolder(QString("Data/") + folder);
        }
        QFile manual(manualSource);
        if (!manual.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the manual " + manualSource.toStdString());
        pack.writeBytes("Ohjekirja.htm", manual.readAll());
    });
}

}  // namespace media
