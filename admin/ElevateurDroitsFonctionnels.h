#pragma once
// Temporary elevation of functional rights: while a handle lives, the
// rights it names count as held, whatever the connected user's group says.
// Elevations nest: each handle raises its rights once and lowers them once.

#include "core/containers/ListeString.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"

#include <QList>

CV_ENUM(TypeDroitFonctionnelElever, dfe_ModificationDeCoursAutorisee, dfe_SuppressionDeCoursAutorisee,
        dfe_ModificationDeEleveAutorise, dfe_AffecterFamillesAutorisee, dfe_AffecterEtudiantAPromotion)
using TypeDroitsFonctionnelsElevers = TEnsemble<TypeDroitFonctionnelElever>;

// Held for as long as the elevation lasts.
struct IElevateurDroitsFonctionnels : virtual IInterface
{
    CV_INTERFACE(IElevateurDroitsFonctionnels, IInterface, "{A1C3A100-47A5-4071-9637-DD881ED92258}")
};

class TElevateurDroitsFonctionnels;

// The raised rights of one guard, as the multiset of the value names.
class TGestionnaireElevateurDroitsFonctionnels : public TObject
{
    CV_CLASSE(TGestionnaireElevateurDroitsFonctionnels, TObject)

    TGestionnaireElevateurDroitsFonctionnels() = default;
    // Handles still held lower nothing afterwards.
    ~TGestionnaireElevateurDroitsFonctionnels() override;
    TGestionnaireElevateurDroitsFonctionnels(const TGestionnaireElevateurDroitsFonctionnels&) = delete;
    TGestionnaireElevateurDroitsFonctionnels& operator=(const TGestionnaireElevateurDroitsFonctionnels&) = delete;

    void AjouterDroitsPourElevation(const TypeDroitsFonctionnelsElevers& ADroitFonctionnel);
    void SupprimerDroitsPourElevation(const TypeDroitsFonctionnelsElevers& ADroitFonctionnel);
    bool EstUnDroitElever(TypeDroitFonctionnelElever ADroitFonctionnel) const;

    // A handle that raises the rights until its last reference goes.
    Ref<IElevateurDroitsFonctionnels> Elever(const TypeDroitsFonctionnelsElevers& ADroitFonctionnel);

    const TypeListeString& ListeString() const { return FListeString; }

private:
    friend class TElevateurDroitsFonctionnels;
    TypeListeString FListeString;
    QList<TElevateurDroitsFonctionnels*> FElevateurs;
};

class TElevateurDroitsFonctionnels : public TObjetInterfacable, public virtual IElevateurDroitsFonctionnels
{
    CV_CLASSE(TElevateurDroitsFonctionnels, TObjetInterfacable)
    CV_INTERFACES(TElevateurDroitsFonctionnels, IElevateurDroitsFonctionnels)

    TElevateurDroitsFonctionnels(TGestionnaireElevateurDroitsFonctionnels* AGestionnaire,
                                 const TypeDroitsFonctionnelsElevers& ADroitFonctionnel,
                                 TLiberation ALiberation = TLiberation::ALaDerniereReference);
    ~TElevateurDroitsFonctionnels() override;

private:
    friend class TGestionnaireElevateurDroitsFonctionnels;
    TGestionnaireElevateurDroitsFonctionnels* FGestionnaire;
    TypeDroitsFonctionnelsElevers FDroitFonctionnel;
};
