// The five series databases, LunardestroA/C/F/S/kz.mdb, each expanded from its text
// source in data/series and the motors of data/motors.
#include "context.h"
#include "series_parts.h"
#include "unit_clearance.h"
#include "unit_dimensions.h"
#include "unit_feet.h"

// Works through one series at a time, reading and checking it before its database is opened. An
// exception ends the whole run, so series later in the list are not reached, while earlier ones
// have already been through their writers.
void GeneraSerie(const Contesto& c)
{
    const CatalogoMotori& motori = Motori(c.sorgenti);
    for (const QString& codice : {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("S"),
                                  QStringLiteral("KZ")}) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(c.sorgenti, codice);
        ControllaAlberiCavi(*s);
        ControllaTreni(*s);
        ControllaPreStadi(*s);
        ControllaInvolucri(*s);
        ControllaCoppiaPerMassa(*s);
        ControllaPiedi(*s);
        ControllaIngombri(*s);
        ControllaMorsettiere(*s, motori);
        const QList<TabellaMotoriduttori> tabelle = Motoriduttori(*s, motori);
        ControllaPoliVeloci(*s, tabelle);
        ScrittoreDb db(c.uscita.filePath(s->database));
        ScriviImmagini(db, *s);
        ScriviGriglie(db, *s, tabelle, motori);
        ScriviSelezioneVeloce(db, *s);
        ScriviUscita(db, *s);
        ScriviOpzioni(db, *s, motori);
        ScriviPrezzi(db, *s);
        ScriviPesiQuote(db, *s, motori);
        // Must stay last: a case counts as used once Caso or Casi has matched it, and one that a
        // later step would still ask for would be reported as matching nothing.
        s->ControllaCasiUsati();
    }
}
