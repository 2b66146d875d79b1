#include "drawings/dxf_filter.h"
#include "foundation/system_error.h"

#include <QFile>
#include <QFileInfo>

#include "drawings/cp1252.h"
#include "drawings/dxf_stream.h"
#include "foundation/working_file.h"

namespace {

const QByteArray kLayer = QByteArrayLiteral("LAYER");
const QByteArray kZero = QByteArrayLiteral("  0");
const QByteArray kOtto = QByteArrayLiteral("  8");
const QByteArray kFineTabella = QByteArrayLiteral("ENDTAB");
const QByteArray kEntita = QByteArrayLiteral("ENTITIES");
const QByteArray kFineSezione = QByteArrayLiteral("ENDSEC");

// The lines not yet decided: an entity is kept or dropped only once its layer is read.
constexpr qsizetype kRigheInSospeso = 10;

class Filtro {
public:
    // Why the copy stopped short of its end, when the reader's bounds stopped it.
    enum class Rifiuto { Nessuno, RigaLunga, TroppoGrande };

    Filtro(QFile& sorgente, FileDiLavoro& destinazione, std::uint64_t limite)
        : in_(sorgente), out_(destinazione), esame_(limite), limite_(limite)
    {
    }

    // The next line without its end (LF or CR LF); false at the end of the source, and
    // on a line longer than the reader takes (then read no further than that).
    // Read in small pieces: a line read whole would get a buffer of the device's chunk
    // size, thousands of times per drawing.
    bool Leggi(QByteArray& riga)
    {
        if (rifiuto_ != Rifiuto::Nessuno || in_.atEnd())
            return false;
        riga.resize(0);
        char pezzo[256];
        for (;;) {
            const qint64 letti = in_.readLine(pezzo, sizeof pezzo);
            if (letti <= 0)
                break;
            riga.append(pezzo, letti);
            if (riga.endsWith('\n') || letti < qint64(sizeof pezzo) - 1)
                break;
            // Room for the line's CR LF.
            if (riga.size() > qsizetype(kRigaMassimaDxf) + 2)
                break;
        }
        if (riga.isEmpty() && in_.error() != QFileDevice::NoError)
            return false;
        if (riga.endsWith('\n'))
            riga.chop(1);
        if (riga.endsWith('\r'))
            riga.chop(1);
        if (riga.size() > qsizetype(kRigaMassimaDxf)) {
            rifiuto_ = Rifiuto::RigaLunga;
            return false;
        }
        return true;
    }
    // Writes a line, seen as the reader will see it (up to a NUL): false, writing
    // nothing, when the copy would be one the reader refuses as too large.
    bool Scrivi(const QByteArray& riga)
    {
        if (rifiuto_ != Rifiuto::Nessuno)
            return false;
        if (!esame_.Esamina(std::string(riga.constData())) || esame_.EntitaDisegnate() > limite_) {
            rifiuto_ = Rifiuto::TroppoGrande;
            return false;
        }
        return out_.Scrivi(riga) && out_.Scrivi("\r\n", 2);
    }
    Rifiuto Fermato() const { return rifiuto_; }
    // Copies lines up to and including `marca`; false when it never comes.
    bool CopiaFinoA(const QByteArray& marca)
    {
        QByteArray riga;
        while (Leggi(riga)) {
            if (!Scrivi(riga))
                return false;
            if (riga == marca)
                return true;
        }
        return false;
    }
    // Drops lines up to the next "  0", which becomes the only pending line.
    bool ScartaFinoAZero()
    {
        QByteArray riga;
        while (Leggi(riga))
            if (riga == kZero) {
                sospese_ = {riga};
                return true;
            }
        return false;
    }
    bool Sospendi(const QByteArray& riga)
    {
        if (sospese_.size() >= kRigheInSospeso)
            return false;
        sospese_.append(riga);
        return true;
    }
    bool ScriviSospese()
    {
        for (const QByteArray& r : sospese_)
            if (!Scrivi(r))
                return false;
        sospese_.clear();
        return true;
    }
    QList<QByteArray>& Sospese() { return sospese_; }

private:
    QFile& in_;
    FileDiLavoro& out_;
    QList<QByteArray> sospese_;
    EsameDxf esame_;
    std::uint64_t limite_;
    Rifiuto rifiuto_ = Rifiuto::Nessuno;
};

} // namespace

void MAIN_dxf::SetInsLayer(const QString& elenco)
{
    insLayer_ = elenco;
    elenco_.clear();
    qsizetype inizio = 0;
    while (inizio < elenco.size()) {
        const qsizetype virgola = elenco.indexOf(QLatin1Char(','), inizio);
        if (virgola < 0) {
            elenco_.append(elenco.mid(inizio));
            break;
        }
        elenco_.append(elenco.mid(inizio, virgola - inizio));
        inizio = virgola + 1;
    }
    elencoByte_.clear();
    for (const QString& nome : elenco_)
        elencoByte_.append(ACp1252(nome));
}

bool MAIN_dxf::EsisteLayer(const QByteArray& riga) const
{
    return elencoByte_.contains(riga);
}

qint16 MAIN_dxf::DxfOut(const QString& destinazione)
{
    // The source is never written over.
    const QString origine = QFileInfo(dxfName_).canonicalFilePath();
    if (!origine.isEmpty() && origine == QFileInfo(destinazione).canonicalFilePath())
        return 1;
    erroreScrittura_.clear();
    QFile sorgente(dxfName_);
    // A working file: remade from the catalogue whenever it is needed, not forced to the disk.
    FileDiLavoro uscita(destinazione);
    if (dxfName_.isEmpty() || !sorgente.open(QIODevice::ReadOnly)) {
        QFile::remove(destinazione);
        return 1;
    }
    if (!uscita.Apri()) {
        QFile::remove(destinazione);
        erroreScrittura_ = uscita.Errore();
        return kScritturaFallita;
    }
    Filtro f(sorgente, uscita, limite_);
    // Neither a part of this drawing nor an earlier one may stand under the target's name.
    // The passing copy goes with `uscita`.
    const auto fallito = [this, &uscita, &destinazione, &f] {
        const bool scrittura = !uscita.Errore().isEmpty();
        if (scrittura)
            erroreScrittura_ = uscita.Errore();
        QFile::remove(destinazione);
        if (scrittura)
            return kScritturaFallita;
        switch (f.Fermato()) {
        case Filtro::Rifiuto::RigaLunga:
            return kRigaTroppoLunga;
        case Filtro::Rifiuto::TroppoGrande:
            return kTroppoGrande;
        case Filtro::Rifiuto::Nessuno:
            break;
        }
        return qint16(1);
    };

    // Header and the head of the layer table, up to its first entry.
    if (!f.CopiaFinoA(kLayer))
        return fallito();
    QByteArray riga;
    for (;;) {
        if (!f.Leggi(riga))
            return fallito();
        if (riga == kZero) {
            f.Sospendi(riga);
            break;
        }
        if (!f.Scrivi(riga))
            return fallito();
    }

    // Layer table: an entry is written only when its name is listed.
    for (;;) {
        if (!f.Leggi(riga))
            return fallito();
        if (riga == kLayer) {
            QByteArray codice, nome;
            if (!f.Sospendi(riga) || !f.Leggi(codice) || !f.Sospendi(codice) || !f.Leggi(nome))
                return fallito();
            if (EsisteLayer(nome)) {
                if (!f.ScriviSospese() || !f.Scrivi(nome))
                    return fallito();
            } else if (!f.ScartaFinoAZero()) {
                return fallito();
            }
        } else if (riga == kFineTabella) {
            if (!f.ScriviSospese() || !f.Scrivi(riga))
                return fallito();
            break;
        } else if (riga == kZero) {
            if (!f.Sospendi(riga))
                return fallito();
        } else if (!f.Scrivi(riga)) {
            return fallito();
        }
    }

    // Other tables and the blocks, whatever their layers.
    if (!f.CopiaFinoA(kEntita))
        return fallito();

    // Entities: each is held back from its "  0" until its layer is known.
    bool passa = true;
    for (;;) {
        // A section that never ends is a damaged drawing, not a complete one.
        if (!f.Leggi(riga))
            return fallito();
        if (riga == kOtto) {
            QByteArray nome;
            if (!f.Sospendi(riga) || !f.Leggi(nome))
                return fallito();
            if (EsisteLayer(nome)) {
                if (!f.ScriviSospese() || !f.Scrivi(LayerUnico))
                    return fallito();
                passa = true;
            } else {
                if (!f.ScartaFinoAZero())
                    return fallito();
                passa = false;
            }
        } else if (riga == kFineSezione) {
            if (!f.ScriviSospese() || !f.Scrivi(riga))
                return fallito();
            break;
        } else if (passa && riga != kZero) {
            if (!f.Scrivi(riga))
                return fallito();
        } else {
            if (!f.Sospendi(riga))
                return fallito();
            passa = false;
        }
    }

    while (f.Leggi(riga))
        if (!f.Scrivi(riga))
            return fallito();
    if (sorgente.error() != QFileDevice::NoError || f.Fermato() != Filtro::Rifiuto::Nessuno)
        return fallito();
    // The reader must not take a copy cut short by a full disk for the whole drawing.
    if (!uscita.Conferma()) {
        erroreScrittura_ = uscita.Errore();
        QFile::remove(destinazione);
        return kScritturaFallita;
    }
    return 0;
}
