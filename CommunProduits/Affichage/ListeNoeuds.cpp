#include "CommunProduits/Affichage/ListeNoeuds.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"

TListeNoeuds* CreerListeNoeuds() { return new TListeNoeuds; }

void DetruireListeNoeuds(TListeNoeuds*& AListe)
{
    if (!AListe)
        return;
    while (AListe->Premier)
        LibererNoeud(AListe->Premier, AListe);
    delete AListe;
    AListe = nullptr;
}

TNoeud* CreerNoeud() { return new TNoeud; }

void LibererNoeud(TNoeud* ANoeud, TListeNoeuds* AListe)
{
    if (!ANoeud)
        return;
    DetacherNoeud(ANoeud, AListe);
    delete ANoeud;
}

bool ContientNoeud(const TNoeud* ANoeud, const TListeNoeuds* AListe)
{
    return PositionNoeud(ANoeud, AListe) > 0;
}

void DetacherNoeud(TNoeud* ANoeud, TListeNoeuds* AListe)
{
    if (!ContientNoeud(ANoeud, AListe))
        return;
    if (ANoeud->Precedent)
        ANoeud->Precedent->Suivant = ANoeud->Suivant;
    else
        AListe->Premier = ANoeud->Suivant;
    if (ANoeud->Suivant)
        ANoeud->Suivant->Precedent = ANoeud->Precedent;
    else
        AListe->Dernier = ANoeud->Precedent;
    ANoeud->Suivant = nullptr;
    ANoeud->Precedent = nullptr;
}

void InsererNoeud(TNoeud* ANoeud, Integer APosition, TListeNoeuds* AListe)
{
    if (!ANoeud || !AListe)
        return;
    if (!AListe->Premier) {
        ANoeud->Precedent = nullptr;
        ANoeud->Suivant = nullptr;
        AListe->Premier = ANoeud;
        AListe->Dernier = ANoeud;
        return;
    }
    if (APosition < 1)
        throw EListError(Format(QString(RS_SysConst::SListIndexError), {APosition}));
    TNoeud* suivant = NoeudALaPosition(APosition, AListe);
    if (!suivant) {
        ANoeud->Precedent = AListe->Dernier;
        ANoeud->Suivant = nullptr;
        AListe->Dernier->Suivant = ANoeud;
        AListe->Dernier = ANoeud;
        return;
    }
    ANoeud->Suivant = suivant;
    ANoeud->Precedent = suivant->Precedent;
    if (suivant->Precedent)
        suivant->Precedent->Suivant = ANoeud;
    else
        AListe->Premier = ANoeud;
    suivant->Precedent = ANoeud;
}

TNoeud* ExtraireNoeud(Integer APosition, TListeNoeuds* AListe)
{
    TNoeud* noeud = NoeudALaPosition(APosition, AListe);
    if (noeud)
        DetacherNoeud(noeud, AListe);
    return noeud;
}

Integer PositionNoeud(const TNoeud* ANoeud, const TListeNoeuds* AListe)
{
    if (!ANoeud || !AListe)
        return 0;
    Integer position = 1;
    for (const TNoeud* n = AListe->Premier; n; n = n->Suivant, ++position)
        if (n == ANoeud)
            return position;
    return 0;
}

TNoeud* NoeudALaPosition(Integer APosition, const TListeNoeuds* AListe)
{
    if (!AListe || APosition < 1)
        return nullptr;
    TNoeud* n = AListe->Premier;
    for (Integer i = 1; n && i < APosition; ++i)
        n = n->Suivant;
    return n;
}

Integer NombreNoeuds(const TListeNoeuds* AListe)
{
    Integer nombre = 0;
    for (const TNoeud* n = AListe ? AListe->Premier : nullptr; n; n = n->Suivant)
        ++nombre;
    return nombre;
}
