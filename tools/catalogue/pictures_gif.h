#pragma once

#include <QByteArray>
#include <QImage>

// A GIF89a file of a picture: one frame, a global table of 256 colours, LZW-coded,
// no transparency. Qt reads GIF but cannot write it. A picture of at most 256
// colours keeps them exactly; any other is reduced to 256 colours by a median cut
// and mapped to the nearest. The same picture always gives the same bytes.
QByteArray CodificaGif(const QImage& immagine);
