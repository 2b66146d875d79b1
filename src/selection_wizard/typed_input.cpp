#include "selection_wizard/typed_input.h"

#include "foundation/environment.h"
#include "foundation/language.h"

std::optional<float> LeggiNumeroDigitato(const QString& testo)
{
    const QString t = testo.trimmed();
    QString numero;
    bool cifre = false;
    bool segno = false;
    for (const QChar c : t) {
        if (c.isDigit() && c.unicode() < 128) {
            numero += c;
            cifre = true;
        } else if ((c == u',' || c == u'.') && !segno) {
            numero += u'.';
            segno = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cifre)
        return std::nullopt;
    bool ok = false;
    const float valore = numero.toFloat(&ok);
    if (!ok)
        return std::nullopt;
    return valore;
}

QString TestoAvviso(const char* italiano, const char* inglese)
{
    const QString tradotto = MessaggioDaItaliano(QString::fromUtf8(italiano));
    if (!tradotto.isEmpty())
        return tradotto;
    return QString::fromUtf8(LinguaCorrente == LinguaItaliano ? italiano : inglese);
}
