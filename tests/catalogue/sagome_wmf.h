#pragma once

#include <QByteArray>

#include <vector>

#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"

// The generator's steel fill: shafts.
inline constexpr quint32 kAcciaio = 0xECECEC;

// Each record of a generator's template, with whether the steel brush is selected where
// it stands. The generator creates every pen and brush once, up front.
template <typename F>
void PerFigura(const FileWmf& f, F&& figura)
{
    std::vector<quint32> oggetti;   // each object's fill colour (~0u: not a brush)
    bool acciaio = false;
    for (const RecordWmf& r : f.record) {
        const QByteArray& p = r.parametri;
        if (r.funzione == wmf::CreateBrushIndirect) {
            const auto c = PosizioneColore(r);
            oggetti.push_back(c ? SoloRgb(ColoreIn(r, *c)) : 0u);
        } else if (r.funzione == wmf::CreatePenIndirect || r.funzione == wmf::CreateFontIndirect) {
            oggetti.push_back(~0u);
        } else if (r.funzione == wmf::SelectObject && p.size() >= 2) {
            const auto i = static_cast<size_t>(ParametroI16(p, 0));
            if (i < oggetti.size() && oggetti[i] != ~0u)
                acciaio = oggetti[i] == kAcciaio;
        }
        figura(r, acciaio);
    }
}
