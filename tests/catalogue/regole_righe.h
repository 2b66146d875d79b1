#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <ostream>

// A rule of the catalogue tried over every row of the generated files.

// The result of a rule: rows tried, the worst of them (how far it is from failing, and
// which it is), and the rows that break it.
struct Esito {
    int righe = 0;
    double peggiore = -1e9;
    QString caso;
    QStringList fuori;

    // `margine`: how far the row is past the rule's limit (> 0 breaks it).
    void Riga(double margine, const QString& descrizione)
    {
        ++righe;
        if (margine > peggiore) {
            peggiore = margine;
            caso = descrizione;
        }
        if (margine > 0)
            fuori << descrizione;
    }
    // A row the rule cannot be tried on: a failure, not a row tried.
    void NonProvata(const QString& descrizione) { fuori << descrizione; }
};

struct Regola {
    const char* nome;
    std::function<Esito()> controlla;
    int righeMinime;   // the rows a rule must try, so that a table it cannot read fails
};

inline void PrintTo(const Regola& r, std::ostream* os)
{
    *os << r.nome;
}

// Tries the rule: it says its rows and worst case, and fails on any row that breaks it.
inline void ProvaRegola(const Regola& r)
{
    const Esito e = r.controlla();
    std::cout << r.nome << ": " << e.righe << " rows, " << e.fuori.size() << " break it, worst: " << e.caso.toStdString() << '\n';
    EXPECT_GE(e.righe, r.righeMinime);
    EXPECT_TRUE(e.fuori.isEmpty()) << e.fuori.size() << " of " << e.righe << " rows break it, among them:\n"
                                   << e.fuori.mid(0, 15).join(u'\n').toStdString();
}
