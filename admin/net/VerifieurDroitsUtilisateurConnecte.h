#pragma once
// Watches the user base for the changes that concern the connected user:
// his group on the current data server, its level and its rights, his
// assignment there. A user who can no longer modify the planning (his
// group became a consultation one, or his assignment went) is disconnected
// with a message; other changes of his rights refresh the current display.
// The rights themselves are always the guard's to compute.

#include "admin/BaseXiUTI.h"
#include "admin/GestionDroitsFonctionnels.h"

namespace RS_VerifieurDroitsUtilisateurConnecte {
CV_RESOURCESTRING(VerifieurDroitsUtilisateurConnecte, SPlusDAutorisations, "Vous n'avez plus les autorisations pour modifier ce planning !")
} // namespace RS_VerifieurDroitsUtilisateurConnecte

// What the verifier asks of the data client module and of the shell.
struct IReactionDroitsUtilisateurConnecte : virtual IInterface
{
    CV_INTERFACE(IReactionDroitsUtilisateurConnecte, IInterface, "{A9E53C17-4D28-4B6E-9F01-7C2B83D6E5A4}")
    // Leaves the edit in progress, closes the dialogs and asks the
    // connection to disconnect, showing AMessage.
    virtual void Deconnecter(const QString& AMessage) = 0;
    // Refreshes the current display once any entry in progress is left.
    virtual void ActualiserAffichage() = 0;
};

class TVerifieurDroitsUtilisateurConnecte : public TObject
{
    CV_CLASSE(TVerifieurDroitsUtilisateurConnecte, TObject)

public:
    // Registered with the base, which owns it; the connection gives the
    // connected user and the current data server (0 when none).
    static TVerifieurDroitsUtilisateurConnecte* Creer(TBaseXiUTI* ABaseXiUTI, const Ref<IReactionDroitsUtilisateurConnecte>& AReaction,
                                                      TypeSourcesConnexion ASources);

    TVerifieurDroitsUtilisateurConnecte(TBaseXiUTI* ABaseXiUTI, const Ref<IReactionDroitsUtilisateurConnecte>& AReaction,
                                        TypeSourcesConnexion ASources);
    ~TVerifieurDroitsUtilisateurConnecte() override;

private:
    void SurChangementGroupes(const TypeOperationXi& AOperation);
    void SurChangementAffectations(const TypeOperationXi& AOperation);
    Cardinal UtilisateurConnecte() const;
    Cardinal ServeurEnCours() const;
    // The level and the timetable client's rights of a group; false when
    // it cannot be read.
    bool DroitsDuGroupe(Cardinal ANumeroGroupe, TypeGenreAutorisation& AAcces, TypeDroitsGroupeUtilisateurs& ADroits) const;
    // The assignment is the connected user's on the current server, its
    // group read.
    bool AffectationDuConnecte(Cardinal ANumero, TypeGenreAutorisation& AAcces, TypeDroitsGroupeUtilisateurs& ADroits) const;
    void Deconnecter();
    void Actualiser();

    TBaseXiUTI* FBaseXiUTI;
    // Kept from the start: the base frees this verifier from its own
    // destructor, when it is no longer a user base.
    TXiClientServeur_* FGroupes = nullptr;
    TXiClientServeur_* FAffectations = nullptr;
    Ref<IReactionDroitsUtilisateurConnecte> FReaction;
    TypeSourcesConnexion FSources;
    TypeGenreAutorisation FAccesAvantModif = TypeGenreAutorisation::GA_Admin;
    TypeDroitsGroupeUtilisateurs FDroitsAvantModif;
    bool FADeconnecter = false;
};
