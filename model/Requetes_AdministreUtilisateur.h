#pragma once
// Questions about administered persons (users and user groups named by their
// copies): whether they still exist in the users base, their names and
// colours in lists, their network form, the text of an access-rights cell.

#include "model/EnsembleAdministre.h"
#include "model/RequetesOB.h"
#include "model/TableOB_CopieGroupeUtilisateur.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/Type_Couleur.h"
#include "model/Type_OptionGenerationMotDePasse.h"

#include "core/containers/Ensembles.h"
#include "core/results/Resultat.h"

namespace RS_Requetes_AdministreUtilisateur {
CV_RESOURCESTRING(Requetes_AdministreUtilisateur, STous, "Tous")
CV_RESOURCESTRING(Requetes_AdministreUtilisateur, SNumeroAdministreInvalide, "Numero d'administré invalide !")
CV_RESOURCESTRING(Requetes_AdministreUtilisateur, SValeurHorsBornes, "Valeur hors bornes TypeGenreAdministre (%d)")
} // namespace RS_Requetes_AdministreUtilisateur

// The text, tooltip and image of an access-rights cell.
struct TypeAffichageAcces
{
    QString Libelle;
    QString Hint;
    QString NomImage;
};

// The text in the HTML markup of the bold style.
QString TexteEnGrasHtml(const QString& ATexte);

class TRequetesAdministreUtilisateur : public TRequetesXiOB
{
    CV_CLASSE(TRequetesAdministreUtilisateur, TRequetesXiOB)

    TRequetesAdministreUtilisateur(TXiCopieUtilisateur* ACopiesUtilisateurs, TXiCopieGroupeUtilisateur* ACopiesGroupes)
        : FCopiesUtilisateurs(ACopiesUtilisateurs), FCopiesGroupes(ACopiesGroupes)
    {
    }

    // The copy's user is the built-in supervisor (guest) of the users base;
    // EExceptionArticleInexistant for an absent copy.
    bool EstSuperviseur(Cardinal ACopie) const;
    bool EstInvite(Cardinal ACopie) const;
    Cardinal CopieUtilisateurSuperviseur() const;
    // The supervisor as a user; anyone else through the group copy.
    TypeAdministre AdministreCourant() const;
    // EExceptionArticleInexistant for an absent copy.
    bool CopieUtilisateurExiste(Cardinal ACopie) const;
    // False for an absent copy.
    bool CopieGroupeExiste(Cardinal ACopie) const;
    bool AdministreExiste(const TypeAdministre& AAdministre) const;
    // Black, or silver for someone who left the users base.
    TypeCouleur CouleurAdministre(const TypeAdministre& AAdministre) const;
    QString NomAdministre(const TypeAdministre& AAdministre, bool AAvecPrenom) const;
    // 0 for the supervisor and for a user without assignment on the current
    // data server.
    Cardinal GroupeUtilisateursSurServeurCourant(Cardinal AUtilisateur) const;
    // The copies of the administrator groups, ascending; groups without a
    // copy are left out.
    TCardinalDynArray EnsembleCopiesGroupesAdministrateurs() const;
    // Adds the users (never the guest) of the set's groups; the groups stay.
    void AjouterUtilisateursDesGroupes(TypeEnsembleAdministre& AEnsemble) const;
    void RetirerUtilisateursDesGroupes(TypeEnsembleCardinal& ACopiesUtilisateurs, const TypeEnsembleCardinal& ACopiesGroupes) const;
    // Never raise: an error result, none on success.
    Ref<IErreur> AdministreVersNet(const TypeAdministre& AAdministre, TypeNetAdministre& ANet) const;
    Ref<IErreur> NetVersAdministre(const TypeNetAdministre& ANet, TypeAdministre& AAdministre) const;
    void AffichageAcces(bool AProtege, bool ARouge, TTableauOuvert<TypeAdministre> AAdministres, bool AHtml,
                        TypeAffichageAcces& AAffichage) const;
    // The user's name and login in clear, when the options forbid a password
    // that repeats them and the user exists; empty otherwise.
    QStringList MotsInterditsMotDePasse(Cardinal AUtilisateur, const TypeOptionsGenerationMotDePasse& AOptions) const;

    TXiCopieUtilisateur* CopiesUtilisateurs() const { return FCopiesUtilisateurs; }
    TXiCopieGroupeUtilisateur* CopiesGroupes() const { return FCopiesGroupes; }

private:
    static Ref<IErreur> ErreurHorsBornes(TypeGenreAdministre AGenre);

    TXiCopieUtilisateur* FCopiesUtilisateurs;
    TXiCopieGroupeUtilisateur* FCopiesGroupes;
};
