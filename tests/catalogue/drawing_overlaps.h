#pragma once

#include <string>

struct FileWmf;

// Fails (gtest) when two texts of a filled drawing overlap, or a text crosses a drawn
// line other than the dimension line it labels. Boxes in the drawing's logical units,
// from the font, alignment and turn the player draws each text with.
void ControllaSovrapposizioni(const FileWmf& disegno, const std::string& nome);
