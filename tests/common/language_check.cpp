/*
 * Finds texts shown in the wrong language by looking them up in an index built from the language
 * database. The index maps a normalised text to a bit mask of the languages it occurs in, and both
 * checks compare that mask with the bit of the expected language. Window texts must match an index
 * entry whole, while message lines need only begin with one. The index is built anew on every
 * check, so DBLingue must be open by then.
 */
#include "common/language_check.h"

#include "foundation/connections.h"
#include "foundation/recordset.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <array>

namespace {

// The position in this array is the bit number in the masks; kSigle and Colonna must keep the same
// order.
constexpr std::array<const char*, 4> kColonne = {"ITALIANO", "INGLESE", "FRANCESE", "TEDESCO"};
constexpr std::array<const char*, 4> kSigle = {"it", "en", "fr", "de"};

// Index entries and shown texts both pass through here, so that mnemonics, line breaks and
// repeated spaces do not prevent a match: "&Apri  file" becomes "Apri file".
QString Normale(const QString& testo)
{
    QString t = testo;
    t.remove(QLatin1Char('&'));
    return t.simplified();
}

// A text worth judging: two letters at least (digits, units and codes alike in every
// language are left alone by the tables themselves).
bool Parola(const QString& testo)
{
    int lettere = 0;
    for (const QChar c : testo)
        lettere += c.isLetter() ? 1 : 0;
    return lettere >= 2;
}

// Each text of the language database with the languages it is written in (bit k for
// column k of kColonne).
QHash<QString, unsigned> IndiceLingue()
{
    QHash<QString, unsigned> indice;
    for (const char* tabella : {"Testi_Brevi", "Messaggi", "Frasi"}) {
        QStringList campi;
        // Text and help of one language are selected side by side, which the division by two below
        // relies on.
        for (const char* c : kColonne)
            campi << QStringLiteral("[Testo %1],[Help %1]").arg(QLatin1String(c));
        DBLingue.SetSQL(QStringLiteral("SELECT %1 FROM %2").arg(campi.join(QLatin1Char(',')), QLatin1String(tabella)));
        if (DBLingue.SQLEsegui() != -1 || DBLingue.SQLRows() <= 0)
            continue;
        const RecordsetPtr rs = DBLingue.SQLResult();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            for (int campo = 0; campo < rs->FieldCount(); ++campo) {
                const QString t = Normale(rs->Text(campo));
                // Fields 0 and 1 set bit 0, fields 4 and 5 set bit 2. Masks add up, so a text
                // found under Italian in one row and English in another ends with mask 3.
                if (Parola(t))
                    indice[t] |= 1u << (campo / 2);
            }
        DBLingue.SQLClose();
    }
    return indice;
}

// Turns a language number into its bit position, 40 into 3 for instance; unlisted numbers count as
// Italian.
int Colonna(qint32 lingua)
{
    switch (lingua) {
    case 20: return 1;
    case 30: return 2;
    case 40: return 3;
    default: return 0;
    }
}

QString Sigle(unsigned lingue)
{
    QStringList s;
    for (int k = 0; k < 4; ++k)
        if (lingue & (1u << k))
            s << QLatin1String(kSigle[static_cast<size_t>(k)]);
    return s.join(QLatin1Char(' '));
}

QString Nome(const QObject* o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// The texts a control shows: its caption (or title, tab texts, entries) and its tool tip.
QStringList TestiDi(const QWidget* w)
{
    QStringList t;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // Markup is taken out first, since the lookup needs the words as they are drawn.
        if (Qt::mightBeRichText(l->text())) {
            QTextDocument d;
            d.setHtml(l->text());
            t << d.toPlainText();
        } else {
            t << l->text();
        }
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        t << b->text();
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        t << g->title();
    } else if (const auto* s = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < s->count(); ++i)
            t << s->tabText(i) << s->tabToolTip(i);
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
    } else if (const auto* m = qobject_cast<const QMenuBar*>(w)) {
        for (const QAction* a : m->actions())
            if (a->isVisible())
                t << a->text() << a->toolTip();
    }
    t << w->toolTip();
    return t;
}

} // namespace

std::vector<TestoInAltraLingua> TestiInAltraLingua(const QWidget* finestra, qint32 lingua)
{
    const QHash<QString, unsigned> indice = IndiceLingue();
    const unsigned propria = 1u << Colonna(lingua);
    std::vector<TestoInAltraLingua> estranei;
    // A text is reported when it is in the index without the window's bit. For German the bit is
    // 8, so mask 3 is reported as "it en" and mask 9 passes. Texts missing from the index, empty
    // ones included, are passed over.
    auto giudica = [&](const QString& controllo, const QString& testo) {
        const QString t = Normale(testo);
        const auto trovato = indice.constFind(t);
        if (trovato != indice.constEnd() && !(*trovato & propria))
            estranei.push_back({controllo, t, Sigle(*trovato)});
    };
    giudica(QString(), finestra->windowTitle());
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so the check also works before the window is
        // shown. Separate windows below it are left out, except menu bars.
        if (!w->isVisibleTo(finestra) || (w->isWindow() && !qobject_cast<const QMenuBar*>(w)))
            continue;
        for (const QString& t : TestiDi(w))
            giudica(Nome(w), t);
    }
    return estranei;
}

QStringList MessaggiInAltraLingua(const QStringList& messaggi, qint32 lingua)
{
    const QHash<QString, unsigned> indice = IndiceLingue();
    const unsigned propria = 1u << Colonna(lingua);
    QStringList estranei;
    for (const QString& messaggio : messaggi) {
        bool estraneo = false;
        // The split must come before Normale, which would turn the line breaks into spaces and
        // hide the later lines.
        for (const QString& riga : messaggio.split(QLatin1Char('\n'))) {
            const QString r = Normale(riga);
            // The longest text the line begins with decides (a sentence may begin with a
            // shorter one that several languages share).
            QString migliore;
            unsigned lingue = 0;
            // Entries under six characters are too short to decide. Two different entries of equal
            // length cannot both begin the same line, so the result does not depend on the order
            // of the hash.
            for (auto it = indice.constBegin(); it != indice.constEnd(); ++it)
                if (it.key().size() >= 6 && it.key().size() > migliore.size() && r.startsWith(it.key())) {
                    migliore = it.key();
                    lingue = it.value();
                }
            // A mask of 0 means that no entry began the line, which then counts as acceptable. One
            // foreign line is enough to report the whole message.
            estraneo = estraneo || (lingue != 0 && !(lingue & propria));
        }
        if (estraneo)
            estranei << messaggio;
    }
    return estranei;
}

QString DescriviTestiInAltraLingua(const QString& finestra, const QString& lingua,
                                   const std::vector<TestoInAltraLingua>& testi)
{
    QString d = QStringLiteral("\n%1 (%2):").arg(finestra, lingua);
    for (const TestoInAltraLingua& t : testi)
        d += QStringLiteral("\n  %1 «%2» is %3").arg(t.controllo.isEmpty() ? QStringLiteral("title") : t.controllo, t.testo, t.lingue);
    return d;
}
