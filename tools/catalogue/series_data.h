#pragma once

#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

#include "motors_data.h"
#include "text_source.h"

// One series read from data/series/<code>.txt and expanded into its gear units.

// A ratio group: the stage count ("2", "3", "4") or, in series KZ, the variant ("KZ", "KZR").
struct GruppoRapporti {
    QString codice;
    QList<double> rapporti;
    double a = 0, b = 0, c = 0;   // efficiency = a - b ln(i/pre) + c ln(n1/(1400 pre))
    double pre = 1;               // pre-stage ratio (KZR)
    double esponenteCoppia = 0;   // rated torque grows as (i/pre/10)^g
    bool vite = false;            // worm gearing: efficiency from the worm's geometry, by size

    int Stadi() const;            // 2, 3, 4; 0 in series KZ (no stage digit)
    bool Kzr() const { return codice == QLatin1String("KZR"); }
    // The helical stages before a worm: all but the last of a stage count, else one
    // for a pre-stage.
    int StadiPrima() const;
    // At input speed n1 [min-1], for a worm of centre distance `interasse` [mm]
    // (InterasseVite; the helical groups do not depend on it).
    double Rendimento(double i, double n1, double interasse) const;
};

struct FormaUscita {
    QString codice;
    QString descrizione;
    int min = 0, max = 0;         // sizes in which the form exists
    QString sostituta;            // form used outside the range
    bool cava = false;            // hollow shaft: AlberiCavo rows
    bool calettatore = false;     // hollow shaft for a shrink disc, its bore the size's first: no choice
    bool doppio = false;          // solid shaft standing out of both sides ("double solid shaft")
    QString flangia;              // output flange: "" none; KZ: flange positions "1", "2", "1/2"
    QStringList posizioni;        // mounting positions
    bool Esiste(int taglia) const { return taglia >= min && taglia <= max; }
};

struct TagliaRiduttore {
    int grandezza = 0;
    QStringList gruppi;                 // ratio groups of the size
    QMap<QString, double> m2, p1;       // per group: rated torque at 1400, highest input power at 1400
    QStringList iec;                    // adapter frames, with markers "*" / "#" ("63", "71*", "P27")
    QStringList iecB14;                 // KZ: frames available as B14 (with markers); empty = Null
    QString pamDef;
    QStringList compatti;               // compact sizes "1", "2" ...
    double rn2 = 0, rn1 = 0, kg = 0, prezzo = 0, olio = 0;
    std::array<double, 3> flange = {0, 0, 0};   // 0 = flange type absent
    int nFlange = 1;
    QStringList alberi;                 // hollow-shaft diameters
    QStringList opzioni;                // gear-unit options
    QString poli;                       // quick-selection pole entries, "\"-joined
    bool costanti = false;              // Costanti_Riduttore rows
    bool unaVite = false;               // one m2 and p1: the worm set its variants share
    bool antiretro = true;              // Antiretro rows
    bool sottoBanda = false;            // may carry less than the torque-per-mass band (face-offset)
    bool lega = false;                  // series C and F: a die-cast aluminium housing (alloy)
    QString serie;                      // series code, for the type texts
    QString origine;                    // "file:line" of the size line

    QList<int> TelaiIec() const;        // frame numbers the adapter takes
    // The default adapter's frame (pamDef) where the size takes it, else its first frame;
    // 0 for a size without adapters.
    int TelaioPredefinito() const;
    bool PrendeCompatto(int taglia) const { return compatti.contains(QString::number(taglia)); }
};

// One gear unit: a size, a ratio group and a ratio; the rows of TabellaPam / TabellaHs.
struct Riduttore {
    const TagliaRiduttore* taglia = nullptr;
    const GruppoRapporti* gruppo = nullptr;
    double i = 0;
    // No TabellaHs row (case no-hs): no solid input shaft, and in series KZ the quick
    // selection then reads the size's ratios from RapportiEstra.
    bool senzaHs = false;
    // Ratings per input speed (index of fisica::kGiriIngresso), rounded as stored.
    std::array<double, 4> n2{}, m2{}, kw1{}, rn2{}, rn1{}, rd{};

    QString Tipo() const;            // catalogue type: "C412_", "KZ 44_", "KZR 44_"
    QString Chiave() const;          // price key K: "C412", "KZ 44"
    QString TipoRiduttore() const;   // "C412", "KZ44", "KZR44"
    int Grandezza() const { return taglia->grandezza; }
};

struct CasoSpeciale {
    QString nome;
    QStringList argomenti;
    QString origine;
    mutable bool usato = false;   // a case that matches nothing is a slip in the source
};

struct DatiSerie {
    QString codice;                  // "C", "KZ"
    QString database;
    QString etichettaCompatto;       // quick-selection input of kind S: "S+MOT. COMP" or "S+MOT."
    QList<GruppoRapporti> gruppi;
    QList<FormaUscita> forme;
    QList<TagliaRiduttore> taglie;
    QList<Riduttore> riduttori;      // by size, group, ratio
    std::array<double, 4> fattoreGiri{};
    double fsMin = 0.8, fsMax = 12;
    QList<CasoSpeciale> casi;
    SorgenteTesto sorgente;          // data/series/<code>.txt
    SorgenteTesto comune;            // data/series/common.txt

    bool Kz() const { return codice == QLatin1String("KZ"); }
    // Series C and F: the mass and oil of a size follow its housing and gear train
    // (MassaCorpo, OlioCorpo), which their size lines do not state.
    bool MassaDalCorpo() const { return codice == QLatin1String("C") || codice == QLatin1String("F"); }
    const GruppoRapporti& Gruppo(const QString& codice) const;
    const FormaUscita* Forma(const QString& codice) const;
    const TagliaRiduttore* Taglia(int grandezza) const;
    QList<FormaUscita> FormeDi(int grandezza) const;
    QStringList Posizioni() const;   // every mounting position of the series, in first-seen order
    QList<const Riduttore*> RiduttoriDi(const QString& tipo) const;

    // Whether a case of that name starts with these arguments; such cases count as used.
    bool Caso(const QString& nome, const QStringList& argomenti = {}) const;
    // The arguments after "prefisso" of every case of that name that starts with it; such
    // cases count as used, others stay unused (and stop the generator).
    QList<QStringList> Casi(const QString& nome, const QStringList& prefisso) const;
    void ControllaCasiUsati() const;   // throws on a case that no table took up

    static std::unique_ptr<DatiSerie> Leggi(const QDir& sorgenti, const QString& codice);

    DatiSerie() = default;
    DatiSerie(const DatiSerie&) = delete;   // units point into taglie and gruppi
    DatiSerie& operator=(const DatiSerie&) = delete;
};

// The catalogue types (by TipoRiduttore) of a series, each with its units, in size order.
struct TipoSerie {
    QString tipo;             // "C412_"
    QString tipoRiduttore;    // "C412"
    QString chiave;           // "C412"
    const TagliaRiduttore* taglia = nullptr;
    const GruppoRapporti* gruppo = nullptr;
    QList<const Riduttore*> riduttori;
};
QList<TipoSerie> TipiSerie(const DatiSerie& s);

// The torque a unit of group g and ratio i is rated for at input speed kGiriIngresso[giri],
// before the input power limits it; and the largest such torque of a size, which its
// output shaft must carry.
double CoppiaAmmessa(const DatiSerie& s, const TagliaRiduttore& t, const GruppoRapporti& g, double i, size_t giri);
double CoppiaMassima(const DatiSerie& s, const TagliaRiduttore& t);

// The centre distance of a size's worm [mm]: series KZ's size, series S's worm below
// its motor axis.
double InterasseVite(const DatiSerie& s, const TagliaRiduttore& t);

// A frame entry without its marker: "71*" -> "71".
QString SenzaMarcatura(const QString& voce);
