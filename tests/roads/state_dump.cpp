/*
 * Writes the global selection records as "name=value" lines, so that the state of two separate
 * processes can be compared field by field. The Testo overloads turn each value into text, Righe
 * appends the line and CAMPO derives the name from the source. After the live records, a fresh
 * snapshot is built and dumped as well, and the earlier snapshot is put back at the end.
 */
#include "state_dump.h"

#include "selection_state/records.h"
#include "selection_state/snapshot.h"

#include <array>

namespace {

// Text goes out unquoted. An empty value still gives a line such as "Stato.Serie=", so the field
// survives when the child's file is split with empty parts skipped.
QString Testo(const QString& v) { return v; }
// Nine significant digits are enough to tell any two different floats apart: 0.5 gives "0.5",
// while 0.1 gives "0.100000001". The decimal point does not depend on the locale.
QString Testo(float v) { return QString::number(static_cast<double>(v), 'g', 9); }
QString Testo(qint16 v) { return QString::number(v); }
QString Testo(qint32 v) { return QString::number(v); }
// Forma UP, limits 1 and 3 and FormaSostitutiva U give "UP:1-3:U".
QString Testo(const RecFormaGrandezza& f)
{
    return f.Forma + u':' + Testo(f.GrandezzaMin) + u'-' + Testo(f.GrandezzaMax) + u':' + f.FormaSostitutiva;
}
// Elements keep their positions, empty ones included: "a", "" and "b" give "a||b". The overloads
// for built-in element types must be declared above this template, or the call inside it will not
// find them.
template <class T, std::size_t N>
QString Testo(const std::array<T, N>& a)
{
    QStringList parti;
    for (const T& v : a)
        parti << Testo(v);
    return parti.join(u'|');
}

// Keeps a reference to the caller's list, which must outlive this object. The templated call lets
// one object take every field type that has a Testo overload.
class Righe {
public:
    explicit Righe(QStringList& righe) : righe_(righe) {}
    template <class T>
    void operator()(const char* nome, const T& valore)
    {
        // The first "=" ends the name, so names must not contain one, while values may:
        // "Riga1.WhereGriglia=A=1" is read back as the field Riga1.WhereGriglia with the value
        // "A=1".
        righe_ << QString::fromLatin1(nome) + u'=' + Testo(valore);
    }

private:
    QStringList& righe_;
};

} // namespace

// Needs a Righe object called r in scope. The prefix is the spelling of the local reference, so
// renaming Riga1 or Stato renames its lines and breaks any carry-over entry in the test that
// refers to them.
#define CAMPO(rec, campo) r(#rec "." #campo, rec.campo)

// Names must be unique, because the test puts the lines in a map where a later duplicate would
// replace the earlier one. A new field is added here once and then appears on both sides of the
// comparison.
QStringList StatoSelezioneInRighe()
{
    QStringList righe;
    Righe r(righe);
    // Only element 1 of RigheSelezione is dumped, through a reference and not a copy.
    const RecSelezione& Riga1 = RigheSelezione[1];
    CAMPO(Riga1, Limitatore); CAMPO(Riga1, Peso); CAMPO(Riga1, N2); CAMPO(Riga1, N2Bis); CAMPO(Riga1, M2);
    CAMPO(Riga1, M2Bis); CAMPO(Riga1, Fs); CAMPO(Riga1, FsBis); CAMPO(Riga1, Kw1); CAMPO(Riga1, Rapporto);
    CAMPO(Riga1, Rn2); CAMPO(Riga1, Rn1); CAMPO(Riga1, Rendimento); CAMPO(Riga1, RendimentoBis);
    CAMPO(Riga1, TipoForma); CAMPO(Riga1, Tipo); CAMPO(Riga1, AdattatoreIngresso); CAMPO(Riga1, Motore);
    CAMPO(Riga1, FlangiaIec); CAMPO(Riga1, N1); CAMPO(Riga1, N1Bis); CAMPO(Riga1, TipoIngresso);
    CAMPO(Riga1, RigaGriglia); CAMPO(Riga1, Valida); CAMPO(Riga1, FormaUscita); CAMPO(Riga1, SecondaForma);
    CAMPO(Riga1, NumeroStadi); CAMPO(Riga1, SQLGriglia); CAMPO(Riga1, SQLFiltroPosiziona);
    CAMPO(Riga1, SQLFiltriSemplici); CAMPO(Riga1, SQLFiltriPercentuale); CAMPO(Riga1, ValoreFiltroPosiziona);
    CAMPO(Riga1, ValoriFiltriSemplici); CAMPO(Riga1, ValoriFiltriPercentuale); CAMPO(Riga1, WhereGriglia);
    CAMPO(Riga1, WhereFiltriSemplici); CAMPO(Riga1, WhereFiltriPercentuale); CAMPO(Riga1, PercFiltriPercentuale);
    CAMPO(Riga1, IngressoCambiato); CAMPO(Riga1, PrezzoRiduttore); CAMPO(Riga1, PrezzoMotore);
    CAMPO(Riga1, PrezzoTotale); CAMPO(Riga1, PrezzoPercentuale); CAMPO(Riga1, PrezzoOpzioniRiduttore);
    // The second macro argument may be a nested member: this gives "Riga1.Uscita.QuotaFlangia1".
    CAMPO(Riga1, Uscita.QuotaFlangia1); CAMPO(Riga1, Uscita.QuotaFlangia2); CAMPO(Riga1, Uscita.Flangia);
    CAMPO(Riga1, Uscita.LatiFlangia); CAMPO(Riga1, Uscita.ColonnaBmpAggiuntiva); CAMPO(Riga1, Albero);
    CAMPO(Riga1, SceltaUscita); CAMPO(Riga1, PrezziMancanti);

    // The prefix keeps equal field names apart: Serie appears as Stato.Serie, Corrente.Serie and,
    // from the snapshot, Riga.Serie.
    const RecStatoSelezione& Stato = StatoSelezione;
    CAMPO(Stato, SelezioneGuidata); CAMPO(Stato, Serie); CAMPO(Stato, TipoIngresso); CAMPO(Stato, FormaUscita);
    CAMPO(Stato, FattoreServizio); CAMPO(Stato, Potenza); CAMPO(Stato, PotenzaPrimaPolarita);
    CAMPO(Stato, PotenzaSecondaPolarita); CAMPO(Stato, ValoreRiservato); CAMPO(Stato, FrequenzaRete);
    CAMPO(Stato, Polarita); CAMPO(Stato, GiriIngresso); CAMPO(Stato, SelezionePerCoppia);
    CAMPO(Stato, ValoreCoppiaPotenza); CAMPO(Stato, PoliAttivi); CAMPO(Stato, GiriUscita); CAMPO(Stato, SchedaMassima);
    CAMPO(Stato, DisegnoTipoIngresso); CAMPO(Stato, DisegnoIngresso); CAMPO(Stato, DisegnoUscita);
    CAMPO(Stato, NumeroStadi); CAMPO(Stato, SQLFiltroPosiziona); CAMPO(Stato, SQLFiltroPosizionaPAM_HS);
    CAMPO(Stato, SQLFiltriSemplici); CAMPO(Stato, SQLFiltriPercentuale); CAMPO(Stato, SQLFiltriPercentualePAM_HS);
    CAMPO(Stato, ValoreFiltroPosiziona); CAMPO(Stato, ValoreFiltroPosizionaPAM_HS); CAMPO(Stato, ValoriFiltriSemplici);
    CAMPO(Stato, ValoriFiltriPercentuale); CAMPO(Stato, ValoriFiltriPercentualePAM_HS); CAMPO(Stato, SQLGriglia);
    CAMPO(Stato, WhereGriglia); CAMPO(Stato, FiltriCreatiSelezione2); CAMPO(Stato, FiltriCreatiSelezione1);
    CAMPO(Stato, PercRangeN2); CAMPO(Stato, PercSerieCompatibili); CAMPO(Stato, FormePerGrandezza);

    // Albero, SceltaUscita, Rapporto and Limitatore are also dumped from Riga1. Both places are
    // written, so a stale value in just one of them still shows up as a difference.
    const RecSelezioneCorrente& Corrente = SelezioneCorrente;
    CAMPO(Corrente, Serie); CAMPO(Corrente, Grandezza); CAMPO(Corrente, Stadi); CAMPO(Corrente, TipoRiduttore);
    CAMPO(Corrente, Uscita); CAMPO(Corrente, FlangiaPam); CAMPO(Corrente, Albero); CAMPO(Corrente, SceltaUscita);
    CAMPO(Corrente, Flangia); CAMPO(Corrente, LatiFlangia); CAMPO(Corrente, ColonnaBmpAggiuntiva);
    CAMPO(Corrente, UscitaCompleta); CAMPO(Corrente, Rapporto); CAMPO(Corrente, Ingresso);
    CAMPO(Corrente, TipoIngressoRiga); CAMPO(Corrente, Limitatore); CAMPO(Corrente, DesignazioneRiduttore);
    CAMPO(Corrente, FamigliaMotore); CAMPO(Corrente, TagliaMotore); CAMPO(Corrente, PoliMotore);
    CAMPO(Corrente, CodiceIngresso); CAMPO(Corrente, TipoMotore); CAMPO(Corrente, DesignazioneMotore);
    CAMPO(Corrente, TipoIngresso);

    // The prefix "Motore." covers this record alone; the field Riga1.Motore begins differently, so
    // a carry-over entry ending in a dot would not catch it.
    const RecConfigMotore& Motore = ConfigMotore;
    CAMPO(Motore, Esecuzione); CAMPO(Motore, Tensione); CAMPO(Motore, Protezione); CAMPO(Motore, FormaFlangia);
    CAMPO(Motore, Isolamento); CAMPO(Motore, CoppiaFreno); CAMPO(Motore, Freno); CAMPO(Motore, Opzioni);
    CAMPO(Motore, Leva); CAMPO(Motore, Raddrizzatore); CAMPO(Motore, Alimentazione); CAMPO(Motore, PrezzoOpzioni);
    CAMPO(Motore, Pn); CAMPO(Motore, Pn1); CAMPO(Motore, N); CAMPO(Motore, N1); CAMPO(Motore, Mn); CAMPO(Motore, Mn1);
    CAMPO(Motore, Riservato); CAMPO(Motore, Rendimento); CAMPO(Motore, Rendimento1); CAMPO(Motore, Cosphi);
    CAMPO(Motore, Cosphi1); CAMPO(Motore, In); CAMPO(Motore, In1); CAMPO(Motore, IsIn); CAMPO(Motore, IsIn1);
    CAMPO(Motore, MsMn); CAMPO(Motore, MsMn1); CAMPO(Motore, MaMn); CAMPO(Motore, MaMn1); CAMPO(Motore, TipoFreno);
    CAMPO(Motore, Mb); CAMPO(Motore, Z0); CAMPO(Motore, Z01); CAMPO(Motore, Jm); CAMPO(Motore, Kg);
    CAMPO(Motore, AvviamentiOra); CAMPO(Motore, ClasseCarico); CAMPO(Motore, OreGiorno);

    // These values belong to no record, so their names are typed by hand and carry no prefix. That
    // keeps PosizioneMorsettiera distinct from Riga.PosizioneMorsettiera below.
    r("PosizioneMontaggio", PosizioneMontaggio);
    r("PosizioneMorsettiera", PosizioneMorsettiera);
    r("OpzioniRiduttore", OpzioniRiduttore);
    r("DescrizioniAccessori", DescrizioniAccessori);
    r("CodiciAccessori", CodiciAccessori);
    r("NotaAdattatore", NotaAdattatore);
    r("SelezioneDaApplicazione", SelezioneDaApplicazione);
    r("ModificaSelezione", ModificaSelezione);

    // The row as the list would save it, with the application's data when the
    // selection comes from one.
    const RecIstantaneaSelezione prima = IstantaneaSelezione;
    // Overwrites the global snapshot, so the copy in prima must be taken first.
    CreaIstantaneaSelezione();
    // Refers to the global itself, so every Riga line has to be written before the old snapshot is
    // put back.
    const RecIstantaneaSelezione& Riga = IstantaneaSelezione;
    CAMPO(Riga, TipoSelezione); CAMPO(Riga, Serie); CAMPO(Riga, TipoForma); CAMPO(Riga, TipoIngresso);
    CAMPO(Riga, AdattatoreIngresso); CAMPO(Riga, FrequenzaRete); CAMPO(Riga, Polarita); CAMPO(Riga, GiriIngresso);
    CAMPO(Riga, SelezionePerCoppia); CAMPO(Riga, ValoreCoppiaPotenza); CAMPO(Riga, Potenza);
    CAMPO(Riga, ValoreRiservato); CAMPO(Riga, FattoreServizio); CAMPO(Riga, Fs); CAMPO(Riga, FsBis); CAMPO(Riga, Rn2);
    CAMPO(Riga, GiriUscita); CAMPO(Riga, N2); CAMPO(Riga, N2Bis); CAMPO(Riga, M2); CAMPO(Riga, M2Bis);
    CAMPO(Riga, Rapporto); CAMPO(Riga, SecondaForma); CAMPO(Riga, FormaUscita); CAMPO(Riga, Albero);
    CAMPO(Riga, Grandezza); CAMPO(Riga, Flangia); CAMPO(Riga, LatiFlangia); CAMPO(Riga, QuotaFlangia1);
    CAMPO(Riga, QuotaFlangia2); CAMPO(Riga, Limitatore); CAMPO(Riga, FlangiaIec); CAMPO(Riga, Peso);
    CAMPO(Riga, PosizioneMontaggio); CAMPO(Riga, PosizioneMorsettiera); CAMPO(Riga, OpzioniRiduttore);
    CAMPO(Riga, DescrizioniAccessori); CAMPO(Riga, CodiciAccessori); CAMPO(Riga, NotaAdattatore); CAMPO(Riga, Motore);
    CAMPO(Riga, Esecuzione); CAMPO(Riga, TipoIngressoRiga); CAMPO(Riga, Freno); CAMPO(Riga, Tensione);
    CAMPO(Riga, Protezione); CAMPO(Riga, Isolamento); CAMPO(Riga, FormaFlangia); CAMPO(Riga, CoppiaFreno);
    CAMPO(Riga, Raddrizzatore); CAMPO(Riga, Alimentazione); CAMPO(Riga, Leva); CAMPO(Riga, ClasseCarico);
    // Text is written as it stands, including any path inside the test's own folder.
    // SecondaSelezione::Stato() replaces that folder with a fixed mark afterwards, since it
    // differs between the two processes.
    CAMPO(Riga, OreGiorno); CAMPO(Riga, AvviamentiOra); CAMPO(Riga, OpzioniMotore); CAMPO(Riga, GruppoApplicazione);
    CAMPO(Riga, TipoApplicazione); CAMPO(Riga, CodiceApplicazione); CAMPO(Riga, FileSchemaApplicazione);
    CAMPO(Riga, NumeroApplicazione); CAMPO(Riga, DatiApplicazione); CAMPO(Riga, RisultatiApplicazione);
    CAMPO(Riga, RisultatiVerifica); CAMPO(Riga, RisultatiDinamica);
    // Puts the earlier snapshot back, so a test can go on using it after a dump. The lines already
    // hold their own text and do not change.
    IstantaneaSelezione = prima;
    return righe;
}
