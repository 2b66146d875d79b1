#pragma once

// While one lives, a catalogue asked for again while its connection is still open
// read-only on the same file is left open: a quotation reconnects a unit's series once
// an item, on catalogues that do not change while it is made. Nested ones add nothing.
class CataloghiTenuti {
public:
    CataloghiTenuti();
    ~CataloghiTenuti();
    CataloghiTenuti(const CataloghiTenuti&) = delete;
    CataloghiTenuti& operator=(const CataloghiTenuti&) = delete;
};
