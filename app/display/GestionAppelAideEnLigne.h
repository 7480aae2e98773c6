#pragma once
// Online help of the current display: the address of its page, built from
// the application information and the display's path in the tree, opened
// by the desktop's browser.

#include "app/display/I_MoteurAffichage.h"

#include "core/trace/ServicesApplication.h"

#include <functional>

namespace RS_GestionAppelAideEnLigne {
CV_RESOURCESTRING(GestionAppelAideEnLigne, SLangue, "fr")
CV_RESOURCESTRING(GestionAppelAideEnLigne, SLancementImpossible, "Impossible de lancer %0:s (%1:d - %2:s).")
} // namespace RS_GestionAppelAideEnLigne

class TGestionAppelAideEnLigne : public TObject
{
    CV_CLASSE(TGestionAppelAideEnLigne, TObject)

    TGestionAppelAideEnLigne(const Ref<IInformationApplication>& AInformation, const Ref<IMoteurAffichage>& AMoteur);

    // Nothing without a base address (the common options give it).
    void OuvrirAideAffichageCourant(TObject* ASender = nullptr);
    QString CodeProduitAide() const;
    bool CheminAffichageCourant(QString& AIdentifiants, QString& ALibelles) const;
    // The whole address; empty without a base address.
    QString AdresseAide() const;
    // The base address: the development address of the common options when
    // switched on, else their configured documentation address.
    static QString AdresseBase();

    // What opens an address (the desktop's browser); answers success.
    static std::function<bool(const QString&)>& Ouvreur();

private:
    Ref<IInformationApplication> FInformationApplication;
    Ref<IMoteurAffichage> FMoteurAffichage;
};
