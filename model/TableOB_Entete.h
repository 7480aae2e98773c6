#pragma once
// The product's headers: the shared table with the choice list of the
// report templates' screens.

#include "model/TableCP_Entete.h"

namespace RS_TableOB_Entete {
CV_RESOURCESTRING(TableOB_Entete, SAucun, "Aucun")
}

class TXiEntete : public TXiEnteteCP
{
    CV_CLASSE(TXiEntete, TXiEnteteCP)

    TXiEntete() = default;

    // "Aucun" (number 0), then every header by name. Answers 0 for no
    // selection, otherwise the position of the selected header's name as
    // the list finds it, -1 when the number names no header.
    template <class TListe>
    Integer RemplirListeEntetes(TListe* AListe, Cardinal ASelection) const
    {
        struct FinMiseAJour
        {
            TListe* Liste;
            ~FinMiseAJour() { Liste->EndUpdate(); }
        };
        AListe->BeginUpdate();
        const FinMiseAJour fin{AListe};
        AListe->Clear();
        AListe->AddObject(QString(RS_TableOB_Entete::SAucun), Cardinal(0));
        QString selection;
        for (Cardinal n : IndexLibelle()->Numeros()) {
            const TypeEnteteCP* entete = Contenu(n);
            AListe->AddObject(entete->Libelle, n);
            if (n == ASelection)
                selection = entete->Libelle;
        }
        if (ASelection == 0)
            return 0;
        return AListe->IndexOf(selection);
    }
};
