// Leaving the composer: what would be lost with it, and the one question that asks
// about it on every way out (back, exit, the program's own end).
#include "quotation/ui/composer_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "foundation/language.h"
#include "foundation/ui_services.h"
#include "foundation/unsaved_work.h"

bool AutocomposizioneOfferta::NotaNonSalvata()
{
    // The list of names is hidden while a note is being written (Nuovo, Modifica).
    if (!Combo10->isHidden())
        return false;
    return RichTextBox1->toPlainText() != notaIniziale_ || (NuovaNota != -1 && Text14->text() != notaInModifica_);
}

QString AutocomposizioneOfferta::DaPerdere()
{
    QStringList voci;
    const auto voce = [&voci](bool perso, const char* chiave) {
        if (perso)
            voci << MessaggioProgramma(chiave);
    };
    voce(VoceRubricaNonSalvata(), "OFFERTA MES PERSO RUBRICA");
    voce(NotaNonSalvata(), "OFFERTA MES PERSO NOTA");
    voce(!Text13->text().trimmed().isEmpty(), "OFFERTA MES PERSO OGGETTO");
    // The sender and the addressee named by the window's own captions (DA, VON, FROM ...).
    const auto lato = [this, &voci](int i, const char* etichetta, const char* chiave) {
        if (Combo2[static_cast<size_t>(i)]->currentText().isEmpty())
            return;
        const QLabel* l = findChild<QLabel*>(QLatin1String(etichetta));
        QString didascalia = l ? l->text().trimmed() : QString();
        while (didascalia.endsWith(u':'))
            didascalia = didascalia.chopped(1).trimmed();
        voci << MessaggioProgramma(chiave).arg(didascalia);
    };
    lato(0, "Label34", "OFFERTA MES PERSO MITTENTE");
    lato(1, "Label35", "OFFERTA MES PERSO DESTINATARIO");
    voce(!Text1->toPlainText().trimmed().isEmpty() || !Text16->toPlainText().trimmed().isEmpty(),
         "OFFERTA MES PERSO TESTI");
    return voci.join(u'\n');
}

QString AutocomposizioneOfferta::ImprontaDaPerdere()
{
    if (scaricata_ || DaPerdere().isEmpty())
        return {};
    QStringList parti{Text13->text(), Combo2[0]->currentText(), Combo2[1]->currentText(), Text1->toPlainText(),
                      Text16->toPlainText(), RichTextBox1->toPlainText(), Text14->text()};
    for (const QLineEdit* campo : CampoCliente)
        parti << campo->text();
    return parti.join(QChar(0x1f));
}

bool AutocomposizioneOfferta::OffertaLasciata()
{
    const QString voci = DaPerdere();
    if (voci.isEmpty())
        return true;
    const bool rubrica = VoceRubricaNonSalvata();
    const bool nota = NotaNonSalvata();
    const QString testa = MessaggioProgramma("OFFERTA MES USCITA PERDITA");
    const QString titolo = LeggiMessaggio(QStringLiteral("USCITA MES 2"), false);
    if (!rubrica && !nota) {
        // Nothing of it can be kept: leave or stay.
        const QString domanda = MessaggioProgramma("OFFERTA MES USCITA SCARTA");
        return MsgBox(testa + u'\n' + voci + u'\n' + domanda, Pulsanti::SiNo, titolo, IconaMessaggio::Domanda) == Risposta::Si;
    }
    const QString domanda = MessaggioProgramma("OFFERTA MES USCITA SALVA");
    switch (MsgBox(testa + u'\n' + voci + u'\n' + domanda, Pulsanti::SiNoAnnulla, titolo, IconaMessaggio::Domanda)) {
    case Risposta::Si:
        return SalvaDaPerdere();
    case Risposta::No:
        return true;
    default:
        return false;
    }
}

bool AutocomposizioneOfferta::SalvaDaPerdere()
{
    // A save refused (told by its command) keeps the user with what was typed.
    if (VoceRubricaNonSalvata()) {
        Command1_Click(2);
        if (!Frame5->property("browsing").toBool())
            return false;
    }
    if (NotaNonSalvata()) {
        Command3_Click(2);
        if (Combo10->isHidden())
            return false;
    }
    return true;
}

void AutocomposizioneOfferta::RegistraDaPerdere(bool registra)
{
    if (!registra) {
        RegistraLavoroNonSalvato(this, {});
        return;
    }
    RegistraLavoroNonSalvato(
        this, {[this] { return ImprontaDaPerdere(); }, [this] { return OffertaLasciata(); },
               [this] { return MessaggioProgramma("OFFERTA MES USCITA PERDITA") + u'\n' + DaPerdere(); },
               [this] { return VoceRubricaNonSalvata() || NotaNonSalvata(); }, [this] { return SalvaDaPerdere(); }});
}
