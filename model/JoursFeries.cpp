#include "model/JoursFeries.h"

void AjouterModifJours(TypeListeModifsJours& AModifs, Cardinal ANumero, const TypeJourFerie& AContenu, TDateTime ANouveauDebut,
                       TDateTime ANouvelleFin)
{
    TypeModifJours modif;
    modif.Numero = ANumero;
    modif.Contenu = AContenu;
    modif.Contenu.DateDebut = ANouveauDebut;
    modif.Contenu.DateFin = ANouvelleFin;
    AModifs.append(modif);
}

Boolean ParcourirJoursFeries(TXiJourFerie* AJoursFeries, const TVisiteJourFerie& AVisite)
{
    TGestionCourant<TypeJourFerie>* courant = AJoursFeries->Gestion();
    TIndexXi* index = AJoursFeries->IndexDateFin();
    courant->Sauver();
    struct TRestauration
    {
        TGestionCourant<TypeJourFerie>* Courant;
        ~TRestauration() { Courant->Restaurer(); }
    } restauration{courant};
    // By rank rather than from the current article: the walk ends after the
    // last rank whatever the visit does with the cursor.
    Boolean reponse = false;
    for (Integer rang = 1; courant->AccederParRang(index, rang); ++rang) {
        reponse = AVisite(courant->NumeroCourant(), courant->Contenu());
        if (reponse)
            break;
    }
    return reponse;
}

TCardinalDynArray JoursFeriesAFusionner(TXiJourFerie* AJoursFeries, TDateTime ADebut, TDateTime AFin, TDateTime& ADebutFusion,
                                        TDateTime& AFinFusion)
{
    TCardinalDynArray numeros;
    ADebutFusion = ADebut;
    AFinFusion = AFin;
    ParcourirJoursFeries(AJoursFeries, [&](Cardinal ANumero, const TypeJourFerie& AFerie) {
        if (AFerie.DateDebut > AFin + 1.0 || AFerie.DateFin < ADebut - 1.0)
            return false;
        numeros.append(ANumero);
        if (AFerie.DateDebut < ADebutFusion)
            ADebutFusion = AFerie.DateDebut;
        if (AFerie.DateFin > AFinFusion)
            AFinFusion = AFerie.DateFin;
        return false;
    });
    return numeros;
}

void ModifsPourSupprimerPeriode(TXiJourFerie* AJoursFeries, TDateTime ADebut, TDateTime AFin, TCardinalDynArray& ASuppressions,
                                TypeListeModifsJours& AModifs)
{
    ASuppressions.clear();
    AModifs.clear();
    // Cutting around a reversed period would give two holidays over the
    // same days.
    if (AFin < ADebut)
        return;
    ParcourirJoursFeries(AJoursFeries, [&](Cardinal ANumero, const TypeJourFerie& AFerie) {
        const TDateTime b = AFerie.DateDebut;
        const TDateTime e = AFerie.DateFin;
        if (e < ADebut || b > AFin)
            return false;
        if (b >= ADebut && e <= AFin) {
            ASuppressions.append(ANumero);
        } else if (b < ADebut && e > AFin) {
            AjouterModifJours(AModifs, ANumero, AFerie, b, ADebut - 1.0);
            // A new holiday: it has no identity yet.
            AjouterModifJours(AModifs, 0, TypeJourFerie(), AFin + 1.0, e);
        } else if (b >= ADebut) {
            AjouterModifJours(AModifs, ANumero, AFerie, AFin + 1.0, e);
        } else {
            AjouterModifJours(AModifs, ANumero, AFerie, b, ADebut - 1.0);
        }
        return false;
    });
}

void ModifsPourSupprimerHorsDates(TXiJourFerie* AJoursFeries, TDateTime ADebut, TDateTime AFin, TCardinalDynArray& ASuppressions,
                                  TypeListeModifsJours& AModifs)
{
    ASuppressions.clear();
    AModifs.clear();
    ParcourirJoursFeries(AJoursFeries, [&](Cardinal ANumero, const TypeJourFerie& AFerie) {
        const TDateTime debut = AFerie.DateDebut < ADebut ? ADebut : AFerie.DateDebut;
        const TDateTime fin = AFerie.DateFin > AFin ? AFin : AFerie.DateFin;
        // Nothing of the holiday within the period (which a reversed period
        // never has): it goes, rather than being cut to reversed bounds.
        if (fin < debut)
            ASuppressions.append(ANumero);
        else if (debut != AFerie.DateDebut || fin != AFerie.DateFin)
            AjouterModifJours(AModifs, ANumero, AFerie, debut, fin);
        return false;
    });
}
