#pragma once
// The net base of a product base: the settings section with its twenty
// records in their fixed order, the notifications, and the net tables of
// the list of the product's tables, created in the list's order for the
// base's version.

#include "model/nettables/NetParametresOB.h"
#include "model/nettables/NetXiOB.h"

class TNetBaseOB : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseOB, TNetBaseTrans)

public:
    static constexpr Integer NombreNetParametres = 20;

    // The Xi base holds the twenty settings objects of a product base;
    // one missing raises EInvalidCast when the net data are created.
    TNetBaseOB(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& APersonnalisation,
               const Ref<IInfosProduitNetBase>& AInfosProduit);

    void InstancierNetTables() override;

    // The settings record of rank 0..19, in the section's order.
    TNetParametresBase* NetParametres(Integer ARang) const { return FNetParametres.value(ARang); }
    // The net table of the list's row 0..202; nil where none was created.
    TNetXi* NetTable(Integer ARang) const { return FNetTablesListe.value(ARang); }

    // The product's list of net tables.
    static const QList<TLigneListeNet>& Liste();

private:
    void InstancierNetParametres();

    QList<TNetParametresBase*> FNetParametres;
    QList<TNetXi*> FNetTablesListe;
};
