#pragma once

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class ListaRiassunto;

// The saved list (saved_list_page.h) as the model of the list page's grid: the rows
// 1 to Rows() - 1 of the list's grid, its title row as the header. Only the code and
// quantity cells can be edited; an edit is stored at once, and only that cell changes.
class ModelloListaRiassunto final : public QAbstractTableModel {
public:
    explicit ModelloListaRiassunto(ListaRiassunto& lista, QObject* genitore = nullptr);

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo) override;

    // The list changed as a whole: titles read again, every row shown afresh.
    void Ricarica();
    // The titles read again in the current language (the language may have changed
    // while the window was hidden); the rows stay as they are.
    void AggiornaTitoli();

private:
    ListaRiassunto& lista_;
    QStringList titoli_;
    bool modificaInCorso_ = false;
};

// The cell editor of the code (four cells wide) and quantity (two cells wide): it takes
// any text whole, and the list refuses what a cell cannot hold. The grid has no scroll
// bars while it is open.
class EditorCellaLista final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* genitore, const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& indice) const override;

    // The cell being edited and its editor (nullptr while none is open).
    QLineEdit* EditorAperto() const { return aperto_; }
    QModelIndex CellaAperta() const { return cellaAperta_; }

private:
    mutable QPointer<QLineEdit> aperto_;
    mutable QPersistentModelIndex cellaAperta_;
};
