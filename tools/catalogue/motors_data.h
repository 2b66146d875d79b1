#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "text_source.h"

// The motor catalogue read from data/motors: what Motori.mdb holds and what the
// gearmotor tables of every series offer.

struct TelaioMotore {
    QString tipo;          // "HT71B", "M1A", "T7GD"
    QString chiave;        // voltage and brake-torque key: "71", "M1", "T7"
    double jm = 0;         // 1e-4 kg m2
    double kg = 0;
    QStringList varianti;  // "NO", "FD", "FA"
    QString frenoDc, frenoAc;
    double mbDc = 0, mbAc = 0;
    std::optional<double> z0Nb, z0Sb, z0Ca;
    bool compatto = false; // compact motor (not family "HT")
    int numero = 0;        // IEC frame number (71) or compact size digit (1)

    bool Offre(const QString& variante) const { return varianti.contains(variante); }
    QString Famiglia() const;   // "HT", "M", "T"
};

struct Motore {
    const TelaioMotore* telaio = nullptr;
    QString tipo;          // without poles
    QString poli;          // "4", "2/4"
    bool doppia = false;
    double pn = 0, pn1 = 0;
    double n = 0, n1 = 0;
    double rendimento = 0, rendimento1 = 0;
    double cosphi = 0, cosphi1 = 0;

    QString Testo() const { return tipo + poli; }   // the motor text of the gearmotor grids
    int Poli() const;                               // first (higher-speed) pole count
    int Poli1() const;                              // second pole count of a two-speed motor
    double Coppia() const;                          // Mn
    double Coppia1() const;
    double Corrente() const;                        // In at 400 V
    double Corrente1() const;
    double PrezzoNormale() const;
    double PrezzoAutofrenante() const;
};

struct FrenoMotore {
    QString modello;
    QStringList chiavi;
    double mb[3] = {0, 0, 0};
    double t2c = 0, t2 = 0, w = 0;
};

// A row of DatiVolano: the frame code the program looks the flywheel up by (the motor
// text's GrandezzaMotore: "HT71", "M1"), its inertia [kg m2] and mass [kg].
struct VolanoMotore {
    QString motore;
    double inerzia = 0, kg = 0;
};

struct CatalogoMotori {
    QList<TelaioMotore> telai;
    QList<Motore> singoli;
    QList<Motore> doppi;
    QList<FrenoMotore> freni;
    QList<VolanoMotore> volani;
    SorgenteTesto tabelle;       // data/motors/tables.txt

    static CatalogoMotori Leggi(const QDir& sorgenti);

    // The standard power list: the distinct single-speed Pn, ascending.
    QList<double> PotenzeStandard() const;
    // The two-speed power pairs of a pole pair ("2/8"), ascending by the higher power.
    QList<QPair<double, double>> PotenzeDoppie(const QString& poli) const;
    const TelaioMotore& Telaio(const QString& tipo) const;

    CatalogoMotori() = default;
    CatalogoMotori(const CatalogoMotori&) = delete;   // motors point into telai
    CatalogoMotori& operator=(const CatalogoMotori&) = delete;
    CatalogoMotori(CatalogoMotori&&) = default;
};

// The catalogue is read once per run and shared by the series and the motor database.
const CatalogoMotori& Motori(const QDir& sorgenti);
