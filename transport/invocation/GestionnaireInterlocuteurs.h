#pragma once
// The process-wide register of the interlocutors the application publishes,
// one per link, each under its functions mask, and the lookups of the rest
// of the system: the interlocutor that serves functions F, or, when none is
// published for F, one serving F among the interlocutors connected to the
// one published for a fallback mask.
//
// Masks in use: 1 the data link, whose interlocutor is published with mask 5
// (it also stands for the second server link: this client has one server
// link); 2 and 8 the data server's announced interlocutor; 4096 and 8192 the
// local interlocutors of bases (linked, not published).

#include "transport/invocation/Interlocuteurs.h"

namespace RS_GestionnaireInterlocuteurs {
CV_RESOURCESTRING(GestionnaireInterlocuteurs, SMemesFonctions,
                  "Deux interlocuteurs ne peuvent pas être publiés pour les mêmes fonctions.")
CV_RESOURCESTRING(GestionnaireInterlocuteurs, SInterlocuteurNonTrouve, "Interlocuteur non trouvé.")
} // namespace RS_GestionnaireInterlocuteurs

// Functions masks.
namespace FonctionsInterlocuteur {
inline constexpr Integer LienDonnees = 1;
inline constexpr Integer ServeurDonnees = 2;
inline constexpr Integer SecondLien = 4;
inline constexpr Integer ServicesSecondLien = 8;
inline constexpr Integer BaseProduit = 4096;
inline constexpr Integer BaseUtilisateurs = 8192;
// This client has one server link: its interlocutor stands for both links,
// and the server's announced interlocutor serves both kinds of services.
inline constexpr Integer PublicationLienDonnees = LienDonnees | SecondLien;
inline constexpr Integer ServeurAnnonce = ServeurDonnees | ServicesSecondLien;
} // namespace FonctionsInterlocuteur

// The fallback of every provider.
inline constexpr Integer FONCTIONS_REPLI = FonctionsInterlocuteur::SecondLien;

struct IGestionnaireInterlocuteurs : virtual IInterface
{
    CV_INTERFACE(IGestionnaireInterlocuteurs, IInterface, "{7F3C1E94-2A6B-4D05-B8C7-E94D1A2B6C30}")
    // Refused when a published interlocutor shares a functions bit.
    virtual void Publier(const Ref<IInterlocuteur>& AInterlocuteur) = 0;
    // The first published, in order of publication, sharing a bit; nil when none.
    virtual Ref<IInterlocuteur> Interlocuteur(Integer AFonctions) = 0;
    virtual void DeconnecterTout() = 0;
};

class TGestionnaireInterlocuteurs : public TObjetInterfacable, public virtual IGestionnaireInterlocuteurs
{
    CV_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireInterlocuteurs, IGestionnaireInterlocuteurs)

    TGestionnaireInterlocuteurs() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    ~TGestionnaireInterlocuteurs() override;

    void Publier(const Ref<IInterlocuteur>& AInterlocuteur) override;
    Ref<IInterlocuteur> Interlocuteur(Integer AFonctions) override;
    void DeconnecterTout() override;

private:
    TypeInterlocuteurs FInterlocuteurs;
};

struct IFournisseurInterlocuteur : virtual IInterface
{
    CV_INTERFACE(IFournisseurInterlocuteur, IInterface, "{2C8E5B71-D43F-4A96-8E1B-7A0C9F3D5E42}")
    virtual Ref<IInterlocuteur> InterlocuteurObligatoire(Integer AFonctions) = 0;
    virtual Ref<IInterlocuteur> Interlocuteur(Integer AFonctions) = 0;
};

class TFournisseurInterlocuteurPublic : public TObjetInterfacable, public virtual IFournisseurInterlocuteur
{
    CV_CLASSE(TFournisseurInterlocuteurPublic, TObjetInterfacable)
    CV_INTERFACES(TFournisseurInterlocuteurPublic, IFournisseurInterlocuteur)

    explicit TFournisseurInterlocuteurPublic(Integer ARepli = FONCTIONS_REPLI)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FRepli(ARepli)
    {
    }

    Ref<IInterlocuteur> InterlocuteurObligatoire(Integer AFonctions) override;
    Ref<IInterlocuteur> Interlocuteur(Integer AFonctions) override;

private:
    Integer FRepli;
};

// Through the manager registered in the extension dictionary; without one
// the lookups find nothing. The mandatory forms raise "Interlocuteur non
// trouvé." where the others answer nil.
Ref<IInterlocuteur> InterlocuteurPublie(Integer AFonctions);
Ref<IInterlocuteur> InterlocuteurPublieObligatoire(Integer AFonctions);
Ref<IInterlocuteur> TrouverInterlocuteurConnecte(const Ref<IInterlocuteur>& AInterlocuteur, Integer AFonctions);
Ref<IInterlocuteur> TrouverInterlocuteurConnecteObligatoire(const Ref<IInterlocuteur>& AInterlocuteur, Integer AFonctions);
Ref<IInterlocuteur> InterlocuteurDeNumero(Integer AFonctions, Integer ARepli);
Ref<IInterlocuteur> InterlocuteurDeNumeroObligatoire(Integer AFonctions, Integer ARepli);

// Loads the proxies of the standard pairs; a failure is written to the
// exception journal and answers false.
bool TryChargerProxiesBases();
